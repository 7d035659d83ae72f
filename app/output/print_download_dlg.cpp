#include "app/output/print_download_dlg.h"

#include "app/output/download_form.h"
#include "app/support/debug_log.h"
#include "app/support/events.h"
#include "app/support/messages.h"
#include "platform/desktop/icons.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <utility>

namespace korva {
namespace {

constexpr QSize kActivitySize(30, 36);
constexpr char kDownloading[] = "Downloading Data...";
constexpr char kConverting[] = "Executing Korform Conversion...";
constexpr char kContinueQuestion[] =
    "There was a problem continuing the download.\nDo you want to cancel the download?";

struct UWM_CONTINUEDOWNLOAD {
    static constexpr int kType = 0x490;
};

// The blocks kept until the choice are written in slices of at most this many, or this long, with the event
// loop's turn between them: a host that did not wait may have sent thousands.
constexpr int kMostBlocksInASlice = 64;
constexpr qint64 kSliceMilliseconds = 20;

} // namespace

CPrintDownloadDlg::CPrintDownloadDlg(QWidget& owner, Sender send, LineCheck isLineLost)
    : Dialog("printDownload", "KORVA-VELMO Print/Download", &owner),
      send_(std::move(send)),
      isLineLost_(std::move(isLineLost)),
      form_(new DownloadForm),
      activity_(Named<QLabel>("activity")),
      status_(Named<QLabel>("status")),
      buttons_(MakeButtons(HelpContext::PrintDownload)),
      pictures_{LoadIcon("download-activity-1"), LoadIcon("download-activity-2")}
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    activity_->setFixedSize(kActivitySize);
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(kConverting));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(activity_);
    bottom->addWidget(status_, 1);
    bottom->addWidget(buttons_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
    layout->addLayout(bottom);
}

void CPrintDownloadDlg::RunManual()
{
    form_->ShowDefaults();
    if (!IsEnding())
        exec();
}

void CPrintDownloadDlg::RunAutomatic()
{
    form_->ShowChoices(LastDownloadChoices());
    status_->setText(kDownloading);
    EnableControls(false);
    Post(*this, UWM_CONTINUEDOWNLOAD{});
    exec();
}

bool CPrintDownloadDlg::StartDdeDownload(const DownloadChoices& choices)
{
    if (!targets_.PrepareTargets(choices, DownloadTargets::ExistingFile::ReplaceSilently))
        return Start();
    CancelDdeDownload();
    return false;
}

BlockOutcome CPrintDownloadDlg::WriteTextBlock(const HostTextBlock& block)
{
    if (stage_ < Stage::Running) {
        keptBlocks_.push_back(block);
        return BlockOutcome::Kept;
    }
    if (stage_ == Stage::Running)
        return WriteBlock(block) ? BlockOutcome::GoOn : BlockOutcome::Stop;
    block.held.Release();
    return BlockOutcome::Stop;
}

void CPrintDownloadDlg::CancelDdeDownload()
{
    WriteDdeLog("In CancelDdeDownload()\n");
    Cancel();
}

void CPrintDownloadDlg::FinishDownload(bool endedBySession)
{
    hostHasFinished_ = true;
    // The user has chosen, so what waits for its slice is still written before the session goes.
    if (endedBySession && stage_ == Stage::WritingKeptBlocks)
        return WriteKeptBlocks(false);
    if (IsEnding() || (!endedBySession && !keptBlocks_.empty()))
        return;
    stage_ = Stage::Finishing;
    EndAllOf(this);
    activity_->clear();
    targets_.ClosePrinter();
    if (!cancelled_ && targets_.NeedsFormatting()) {
        status_->setText(kConverting);
        targets_.RunFormatter();
    }
    End();
}

void CPrintDownloadDlg::accept()
{
    const DownloadChoices choices = form_->Choices();
    if (!choices.toFile && !choices.toPrinter)
        return ShowMessage(Text::SelectDownloadOption, this);

    EnableControls(false);
    if (const auto refused = targets_.PrepareTargets(choices, DownloadTargets::ExistingFile::Ask)) {
        EnableControls(true);
        return form_->SetFocusOn(*refused);
    }
    form_->RememberFile();
    Start();
}

void CPrintDownloadDlg::reject()
{
    buttons_->button(QDialogButtonBox::Cancel)->setEnabled(false);
    Cancel();
}

void CPrintDownloadDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && !IsOver())
        SetMainWindowHidden(isMinimized());
    Dialog::changeEvent(event);
}

void CPrintDownloadDlg::customEvent(QEvent* event)
{
    if (As<UWM_CONTINUEDOWNLOAD>(event))
        OnContinueDownload();
}

void CPrintDownloadDlg::OnContinueDownload()
{
    while (!IsEnding()) {
        if (!targets_.PrepareTargets(LastDownloadChoices(), DownloadTargets::ExistingFile::Append)) {
            Start();
            return;
        }
        if (!IsEnding() && !AskToTryAgain(kContinueQuestion, this))
            Cancel();
    }
}

// False when the download has ended meanwhile.
bool CPrintDownloadDlg::Start()
{
    if (IsEnding())
        return false;
    status_->setText(kDownloading);
    ShowActivity();
    if (keptBlocks_.empty()) {
        stage_ = Stage::Running;
        send_(targets_.PrintFormatRequest().toLatin1());
        return !IsEnding();
    }

    stage_ = Stage::WritingKeptBlocks;
    WriteKeptBlocks();
    return !IsEnding();
}

// Those that come meanwhile are kept behind them. A Cancel or a broken line between two slices does to the
// rest what it does to the pieces that wait in the stream: after a Cancel the next is written and answered
// ESC =, and once the line has broken none is written. A host that closed its side in order has all of them
// written, also when the session ends before the last slice.
void CPrintDownloadDlg::WriteKeptBlocks(bool inSlices)
{
    QElapsedTimer slice;
    slice.start();
    for (int written = 0; !keptBlocks_.empty() && !isLineLost_(); ++written) {
        if (inSlices && (written == kMostBlocksInASlice || slice.elapsed() >= kSliceMilliseconds)) {
            const auto next = [this] {
                if (stage_ == Stage::WritingKeptBlocks)
                    WriteKeptBlocks();
            };
            QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
            return;
        }
        // Its own copy, since the download may end while it is written, and drop what it keeps.
        const HostTextBlock block = keptBlocks_.front();
        const bool goOn = WriteBlock(block);
        if (IsEnding())
            return;
        send_(goOn ? kReplyGoOn : kReplyStop);
        if (IsEnding())
            return;
        keptBlocks_.pop_front();
        if (!goOn)
            break;
    }
    for (const HostTextBlock& block : keptBlocks_)
        block.held.Release();
    keptBlocks_.clear();
    stage_ = Stage::Running;
    if (cancelled_ || hostHasFinished_)
        FinishDownload(false);
}

// A block that comes after Cancel is still written.
bool CPrintDownloadDlg::WriteBlock(const HostTextBlock& block)
{
    ShowActivity();
    if (!targets_.WriteBlock(block))
        cancelled_ = true;
    block.held.Release();
    return !cancelled_;
}

// Once the host is sending, it can be stopped only by the answer to its next block.
void CPrintDownloadDlg::Cancel()
{
    cancelled_ = true;
    if (stage_ != Stage::Choosing)
        return;
    End();
    send_(kReplyStop);
}

void CPrintDownloadDlg::End()
{
    stage_ = Stage::Over;
    // They count against what the host may send, and none of them will be written now.
    for (const HostTextBlock& block : keptBlocks_)
        block.held.Release();
    keptBlocks_.clear();
    SetMainWindowHidden(false);
    EndAllOf(this);
    done(cancelled_ ? Rejected : Accepted);
}

void CPrintDownloadDlg::EnableControls(bool enabled)
{
    form_->setEnabled(enabled);
    for (QAbstractButton* button : buttons_->buttons()) {
        if (buttons_->buttonRole(button) != QDialogButtonBox::RejectRole)
            button->setEnabled(enabled);
    }
}

void CPrintDownloadDlg::ShowActivity()
{
    animationPhase_ = !animationPhase_;
    if (isVisible())
        activity_->setPixmap(pictures_[animationPhase_].pixmap(kActivitySize, devicePixelRatio()));
}

void CPrintDownloadDlg::SetMainWindowHidden(bool hidden)
{
    QWidget* mainWindow = MainWindow();
    if (!mainWindow || std::exchange(mainWindowHidden_, hidden) == hidden)
        return;
    if (hidden)
        return mainWindow->hide();
    // Some window managers minimize it along with its modal dialog.
    mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
    mainWindow->show();
    const auto* area = mainWindow->findChild<QMdiArea*>();
    if (area && area->currentSubWindow())
        Post(*area->currentSubWindow(), UWM_SETFOCUSCHILD{});
}

} // namespace korva
