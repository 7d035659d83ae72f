#include "app/session/child_frame.h"

#include "app/host/zel_com.h"
#include "app/session/client_validation.h"
#include "app/session/command_texts.h"
#include "app/session/session_log.h"
#include "app/support/debug_log.h"
#include "app/support/messages.h"
#include "app/support/settings.h"
#include "app/support/validation_channel.h"
#include "platform/desktop/dialog.h"
#include "platform/desktop/icons.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace korva {
namespace {

struct UWM_FLUSHTYPEAHEAD {
    static constexpr int kType = 0x48B;
};

struct UWM_UPDATESESSION {
    static constexpr int kType = 0x48C;
};

constexpr char kHostPrinter[] = "KORVA-VELMO Printer";

int sessionsOpened = 0;

bool EndsPrinterOn(ScreenType type)
{
    using enum ScreenType;
    return IsOneOf(type, {DeferredDelivery, StartDelivery, DeliveryToPrinter, SessionSummary, EndOfConnection,
                          ConfirmSignOff});
}

} // namespace

class CChildFrame::Running {
public:
    explicit Running(CChildFrame& window) : window_(window) { ++window_.running_; }
    Running(const Running&) = delete;

    ~Running()
    {
        if (--window_.running_ == 0 && window_.closed_)
            window_.deleteLater();
    }

private:
    CChildFrame& window_;
};

CChildFrame::CChildFrame(Workspace& workspace, CBstream& stream, CZelCom& link)
    : workspace_(workspace),
      stream_(stream),
      link_(link),
      number_(++sessionsOpened),
      view_(screen_.grid, screen_.editor),
      keyboard_(*this, workspace, view_),
      clipboard_(screen_.editor, workspace.States(), this),
      enabling_(workspace.States(), this, SessionIni().Flag(kSessionSettings, "UceActivation")),
      diary_(*this, workspace.States()),
      recording_(*this, workspace.States()),
      output_(*this, workspace.States()),
      images_(*this, workspace, stream),
      orders_(*this),
      jobs_(*this),
      answers_(*this, jobs_, orders_),
      researchCommands_(*this, orders_),
      imageCommands_(*this, images_, workspace.MdiArea())
{
    StartLog(Settings().debug.SessionDebugFile);
    screen_.editor.SetInsertMode(SessionIni().Flag(kSessionSettings, "InsertMode"));
    enabling_.InitCommandStates();
    clipboard_.UpdatePaste();

    connect(this, &QMdiSubWindow::aboutToActivate, this, &CChildFrame::OnMDIActivate);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &CChildFrame::OnWindowStateChanged);
    connect(&view_, &ScreenView::SelectionDoubleClicked, this, &CChildFrame::SendTextBuffer);
    connect(&screen_.editor, &ScreenEditor::SelectionToggled, this, [this] { diary_.UpdateCommandStates(); });

    stream_.SetSessionWindow(this);
    Open();
    if (!Settings().startedForDde)
        BeginBusy(Command::SignOn);
}

CChildFrame::~CChildFrame()
{
    // Qt goes on sending signals and events while the members and the base classes are destroyed.
    disconnect(this, nullptr, this, nullptr);
    setWidget(nullptr);
    if (stream_.SessionWindow() == this)
        stream_.SetSessionWindow(nullptr);
}

void CChildFrame::Open()
{
    setObjectName("session");
    setWindowTitle("Text");
    setWindowIcon(LoadIcon("korva"));
    setWidget(&view_);
    setFocusProxy(&view_);
    QMdiArea& area = workspace_.MdiArea();
    area.addSubWindow(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setGeometry(workspace_.GetChildArea().adjusted(1, 1, -1, -1));

    const bool maximized = SessionIni().Flag(kSessionSettings, "Maximized", true) ||
                           UserIni().Flag(kUserSettings, "Initially Maximized", true);
    if (maximized && !area.window()->isMinimized())
        showMaximized();
    else
        show();
    area.setActiveSubWindow(this);
    view_.setFocus();
}

void CChildFrame::OnMDIActivate()
{
    if (closed_)
        return;
    workspace_.States().ActivateCommandStateWindow(this);
    stream_.SetSessionWindow(this);
    images_.ClearActiveImg();
}

void CChildFrame::OnWindowStateChanged(Qt::WindowStates before, Qt::WindowStates now)
{
    if ((before ^ now).testFlag(Qt::WindowMaximized))
        gaveWayToImages_ =
            !now.testFlag(Qt::WindowMaximized) && workspace_.MdiArea().subWindowList().size() > 1;
}

void CChildFrame::BringForward()
{
    if (isMinimized())
        showNormal();
    if (workspace_.MdiArea().currentSubWindow() != this)
        workspace_.MdiArea().setActiveSubWindow(this);
}

void CChildFrame::PutCells(QByteArrayView text, bool bold)
{
    screen_.grid.PutCells(text, bold);
    view_.Refresh();
}

void CChildFrame::SetScreenSize(int rows, int columns)
{
    if (screen_.grid.SetScreenSize(rows, columns))
        screen_.editor.Home();
}

void CChildFrame::ClearScreen()
{
    screen_.grid.ClearScreen();
    screen_.editor.Home();
}

void CChildFrame::HomeCursor()
{
    screen_.grid.HomeCursor();
    screen_.editor.Home();
}

void CChildFrame::BeginBusy(Command command)
{
    if (std::exchange(busy_, true))
        return;
    const QString name = CommandName(command);
    workspace_.SetPaneText(
        Pane::Message, LoadText(Text::Working) + (name.isEmpty() ? name : LoadText(Text::WorkingOn) + name));
    Status().busy = true;
    view_.Refresh();
}

void CChildFrame::EndBusy()
{
    // The line can have gone while a question about this screen was open.
    if (link_.IsConnected())
        workspace_.SetPaneText(Pane::Message, LoadText(Text::Ready));
    if (!std::exchange(busy_, false))
        return;
    Status().busy = false;
    view_.Refresh();
    if (keyboard_.HasTypeAhead())
        Post(*this, UWM_FLUSHTYPEAHEAD{});
}

void CChildFrame::NewScreenEscS(const std::optional<OlsInfo>& header)
{
    const Running running(*this);
    jobs_.RestartDdeIdleTimer();
    screen_.text = screen_.grid.ScreenText();
    screen_.header = header.value_or(OlsInfo{});
    screen_.m_nPreviousScreenType =
        std::exchange(screen_.m_nCurrentScreenType, ClassifyScreen(screen_.header, screen_.grid));
    LogNewScreen(screen_, header.has_value());

    images_.OnNewScreen(InterruptsDocument(screen_.m_nCurrentScreenType));
    recording_.AppendScreenToRecording();
    output_.PrintEchoText();
    if (closed_)
        return;
    BringForward();
    output_.OnDownloadFinished();
    Post(*this, UWM_UPDATESESSION{});
}

void CChildFrame::OnUpdateSession()
{
    enabling_.UpdateScreenCommandStates(screen_.m_nCurrentScreenType, screen_.header);
    if (EndsPrinterOn(screen_.m_nCurrentScreenType) && output_.IsPrinterOn()) {
        output_.OnPrinterOff();
        // That has offered Printer On again, which this screen does not allow.
        enabling_.UpdateScreenCommandStates(screen_.m_nCurrentScreenType, screen_.header);
    }
    view_.Refresh();
    if (!closed_)
        answers_.AnswerScreen();
}

BlockOutcome CChildFrame::WriteTextBlock(const HostTextBlock& block)
{
    const Running running(*this);
    return output_.WriteTextBlock(block);
}

bool CChildFrame::DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info)
{
    const Running running(*this);
    return images_.DisplayNewImage(tempFile, info);
}

bool CChildFrame::ShowLocalImage(int number)
{
    const Running running(*this);
    return images_.ShowLocalImage(number);
}

void CChildFrame::SendString(const QString& text, Command command, Chaining chaining)
{
    const Running running(*this);
    if (closed_)
        return;
    if (!link_.IsConnected())
        return ShowMessage(Text::NotConnected, this);

    BeginBusy(command);
    const QString sent = text.left(kMaxCommandLength);
    const ScreenType type = screen_.m_nCurrentScreenType;
    if (sent != kReplyGoOn && sent != kReplySendImage)
        chained_ = chaining == Chaining::Requested && sent.contains(';');
    LogSentText(number_, sent, type);
    if (AsksForId(type))
        jobs_.Pending().lastAnswer = sent.trimmed();
    jobs_.RestartDdeIdleTimer();
    link_.Send(sent.toLatin1());
    if (!AsksForSecret(type))
        diary_.AddDiaryEntry(sent);
}

void CChildFrame::SendTextBuffer()
{
    const auto [text, chaining] = ConvertInput(screen_.editor.GetInputText(), images_.GetActiveImg());
    SendString(text, Command::None, chaining);
}

void CChildFrame::TypeText(const QString& text, bool send)
{
    screen_.editor.TypeString(text);
    if (send)
        SendTextBuffer();
}

void CChildFrame::SendReply(const QByteArray& text)
{
    link_.Send(text);
}

void CChildFrame::OnPrintTextStopped()
{
    stream_.OnPrintTextStopped();
}

bool CChildFrame::IsLineLost() const
{
    return stream_.IsLineLost();
}

const DdeDownloadRequest* CChildFrame::DdeJob() const
{
    return jobs_.Pending().download ? &*jobs_.Pending().download : nullptr;
}

bool CChildFrame::OnDdeExecute(DdeCommand job, const QString& argument)
{
    const Running running(*this);
    const bool accepted = jobs_.OnDdeExecute(job, argument);
    if (accepted && job == DdeCommand::DownloadCancel)
        output_.CancelDdeDownload();
    return accepted;
}

void CChildFrame::SetDdeSignOnIds(const QString& logonId, const QString& clientId)
{
    PendingJobs& pending = jobs_.Pending();
    pending.logonId = logonId;
    pending.clientId = clientId;
    if (logonId.isEmpty())
        return;
    pending.clientChange = true;
    showMaximized();
}

void CChildFrame::RunClientValidation(ValidationTime time)
{
    const Running running(*this);
    validationTime_ = time;
    auto validation = std::make_unique<ClientValidation>();
    if (validation->Start()) {
        validation_ = std::move(validation);
        BeginBusy(Command::None);
    } else if (time == ValidationTime::BeforeSignOn) {
        PostCommandToFrame(Command::AbortSignOn);
    }
}

void CChildFrame::OnClientIdChosen(const std::optional<QString>& answer)
{
    if (!std::exchange(validation_, {}))
        return;
    const QString id = answer.value_or(kCancelledClientId).left(kMaxClientIdLength);
    if (validationTime_ == ValidationTime::BeforeSignOn) {
        jobs_.Pending().clientId = id;
        PostCommandToFrame(id == kCancelledClientId ? Command::AbortSignOn : Command::BeforeSignOn);
    } else if (id == kCancelledClientId) {
        SendString(HostCommand(Command::SignOff), Command::SignOff);
    } else {
        SendString(id);
    }
}

bool CChildFrame::OnCommand(Command command)
{
    const Running running(*this);
    return !closed_ && (OnWindowCommand(command) || researchCommands_.OnCommand(command) ||
                        imageCommands_.OnCommand(command) || clipboard_.OnCommand(command) ||
                        diary_.OnCommand(command, recording_) || recording_.OnCommand(command, diary_));
}

bool CChildFrame::OnWindowCommand(Command command)
{
    switch (command) {
    case Command::RepaintScreen:
        view_.OnRepaintScreen();
        return true;
    case Command::ScreenFontChanged:
        view_.OnScreenFontChanged();
        return true;
    case Command::OpenDownloadDialog:
        output_.OnOpenDownloadDialog();
        return true;
    case Command::DownloadFinished:
        output_.OnDownloadFinished();
        return true;
    case Command::PrinterOn:
        return UnlessBusy([this] { output_.OnPrinterOn(); });
    case Command::PrinterOff:
        return UnlessBusy([this] { output_.OnPrinterOff(); });
    case Command::ScreenPrint:
        return UnlessBusy([this] { OnScreenPrint(); });
    case Command::PrintImages:
        return UnlessBusy([this] { OnPrintImages(); });
    case Command::CopyToDiary:
        return UnlessBusy([this] { diary_.CopyToDiary(); });
    default:
        return false;
    }
}

void CChildFrame::OnScreenPrint()
{
    if (UserIni().String(kUserSettings, "DefPrinter") == kHostPrinter)
        SendString(".sp", Command::ScreenPrint);
    else
        output_.PrintScreen();
}

void CChildFrame::OnPrintImages()
{
    if (output_.QueryStopPrinterOn())
        images_.PrintImages();
}

void CChildFrame::customEvent(QEvent* event)
{
    if (closed_)
        return;
    const Running running(*this);
    if (const auto* posted = As<PostedCommand>(event))
        OnCommand(posted->command);
    else if (As<UWM_UPDATESESSION>(event))
        OnUpdateSession();
    else if (As<UWM_FLUSHTYPEAHEAD>(event))
        keyboard_.OnFlushTypeAhead();
    else if (As<UWM_TYPEAHEADCHANGED>(event))
        keyboard_.OnTypeAheadChanged();
    else if (As<UWM_SETFOCUSCHILD>(event))
        view_.setFocus();
    else if (const auto* printText = As<UWM_PRINTTEXT>(event))
        output_.OnPrintText(printText->block);
    else if (const auto* deliveryText = As<UWM_DELIVERYTEXT>(event))
        output_.OnDeliveryText(deliveryText->block);
    else if (const auto* error = As<UWM_IMAGEERROR>(event))
        images_.OnImageError(error->message);
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    const Running running(*this);
    event->ignore();
    if (images_.IsCrossing())
        return images_.WhenCrossingEnded(
            [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    if (!Status().online || Status().disconnecting)
        Shut(false);
    else if (AppMessageBoxById(this, Text::ConfirmExit, Text::None, BoxButtons::YesNo) == Answer::Yes)
        Shut(true);
}

void CChildFrame::CloseSession()
{
    if (images_.IsCrossing())
        images_.WhenCrossingEnded([this] { Shut(false); });
    else
        Shut(false);
}

void CChildFrame::Shut(bool disconnect)
{
    const Running running(*this);
    if (std::exchange(closed_, true))
        return;
    SessionIni().WriteInt(kSessionSettings, "Maximized", isMaximized() || gaveWayToImages_);
    if (stream_.SessionWindow() == this)
        stream_.SetSessionWindow(nullptr);
    validation_.reset();
    keyboard_.ClearTypeAhead();
    jobs_.StopIdleTimer();

    recording_.Stop();
    diary_.Stop();
    output_.Close();
    jobs_.EndDownload("OnClose()");
    Dialog::EndAllOf(this);
    const bool imagesClosed = images_.Close();
    Status().sessionWindowClosing |= !imagesClosed;

    hide();
    workspace_.States().RemoveCommandStateWindow(this, true);
    if (busy_ && !Status().disconnecting)
        Status().busy = false;
    if (disconnect && Status().online)
        RequestDisconnect(imagesClosed ? AfterDisconnect::CloseIfConfigured : AfterDisconnect::StayOpen);
    emit Closed();
}

} // namespace korva
