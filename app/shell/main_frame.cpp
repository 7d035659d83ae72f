#include "app/shell/main_frame.h"

#include "app/output/korform_dlg.h"
#include "app/output/page_setup_dlg.h"
#include "app/output/text_printer.h"
#include "app/preferences/fsd_dlg.h"
#include "app/preferences/general_prefs_dlg.h"
#include "app/preferences/key_macros_dlg.h"
#include "app/session/child_frame.h"
#include "app/session/connectors_wnd.h"
#include "app/shell/about_dlg.h"
#include "app/shell/all_commands_dlg.h"
#include "app/shell/child_area.h"
#include "app/shell/frame_placement.h"
#include "app/shell/outside_programs.h"
#include "app/support/message_lines.h"
#include "app/support/messages.h"
#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QSessionManager>
#include <QStatusBar>

namespace korva {
namespace {

std::int16_t OnSetupHelp(NetCfgHelp topic)
{
    constexpr std::pair<NetCfgHelp, HelpContext> kContexts[] = {
        {NetCfgHelp::Device, HelpContext::ModemSettings},
        {NetCfgHelp::Network, HelpContext::NetworkSettings},
        {NetCfgHelp::Connection, HelpContext::ConnectionKind}};
    const auto* context = std::ranges::find(kContexts, topic, &std::pair<NetCfgHelp, HelpContext>::first);
    ShowHelpTopic(context != std::end(kContexts) ? context->second : HelpContext::Communications);
    return 1;
}

void OnQueryEndSession(QSessionManager& manager)
{
    const bool signedOn = Status().online || Status().signOnRunning || Status().disconnecting;
    if (signedOn && manager.allowsInteraction()) {
        ShowMessage(Text::StillSignedOn);
        manager.cancel();
    }
}

} // namespace

CMainFrame::CMainFrame()
    : keyMap_(states_),
      stream_([this](const QByteArray& reply) { link_.Send(reply); }),
      link_(stream_),
      childArea_(new ChildArea),
      infoBar_(Named<QStatusBar>("infoBar")),
      panes_(*infoBar_, *statusBar()),
      menu_(*menuBar(), states_),
      toolbars_(*this, *this),
      signOn_(*this),
      connectors_(new CConnectorsWnd(*childArea_, LoadText(Text::SearchConnectors)))
{
    setObjectName("mainFrame");
    setWindowTitle(kProductTitle);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(childArea_, 1);
    layout->addWidget(infoBar_);

    connect(&menu_, &MainMenu::Chosen, this, [this](Command command) { PostCommand(*this, command); });
    connect(&states_, &CommandStates::StatusTextChanged, &panes_, &StatusPanes::SetPaneText);
    connect(&states_, &CommandStates::IndicatorChanged, &panes_, &StatusPanes::ShowIndicator);
    connect(&states_, &CommandStates::ConnectorsVisibilityChanged, this, &CMainFrame::UpdateConnectors);
    SetMessageLineSaver([this](const QStringList& lines) { return SaveMessageLines(lines); });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, OnQueryEndSession);
}

CMainFrame::~CMainFrame()
{
    SetMessageLineSaver({});
    disconnect(&states_, nullptr, this, nullptr);
    // The child windows use the members, so they must go first.
    delete childArea_;
    SetMainWindow(nullptr);
}

bool CMainFrame::Create()
{
    SetMainWindow(this);
    RestorePlacement(*this);
    AddHelpTopic(CommandReferenceTopic());
    return link_.LoadNetCfg(OnSetupHelp);
}

void CMainFrame::Show()
{
    ApplyDisplaySettings();
    SetOfflineState();
    if (Settings().startedForDde)
        return showMinimized();
    setWindowState(StartsMaximized() ? Qt::WindowMaximized : Qt::WindowNoState);
    show();
    if (UserIni().Flag(kUserSettings, "Automatic Signon"))
        PostCommand(*this, Command::SignOn);
}

QMdiArea& CMainFrame::MdiArea()
{
    return *childArea_;
}

QRect CMainFrame::GetChildArea() const
{
    // A bar that has just been shown or hidden would otherwise count only at the next pass of the event loop.
    layout()->activate();
    centralWidget()->layout()->activate();
    return childArea_->contentsRect();
}

void CMainFrame::FitChildWindows()
{
    childArea_->FitChildWindows(GetChildArea().height());
}

void CMainFrame::SetOfflineState()
{
    SetPaneText(Pane::Message, "Offline");
    ShowState(false, false);
}

void CMainFrame::SetOnlineState()
{
    ShowState(true, true);
}

void CMainFrame::SetSavedImagesState()
{
    SetPaneText(Pane::Message, LoadText(Text::ViewingSavedImages));
    ShowState(false, true);
}

void CMainFrame::ShowState(bool online, bool hasWindows)
{
    panes_.ShowIndicator(Pane::Carrier, online);
    panes_.UpdateDatePane();
    states_.SetCommandEnabled(kFrameWindow, Command::SignOn, !online);
    states_.ApplyCommandStates(kFrameWindow);
    for (const Command command : {Command::OpenSavedImages, Command::Communications})
        menu_.Enable(command, !online);
    for (const Command command :
         {Command::Cascade, Command::TileHorizontally, Command::TileVertically, Command::CycleWindows})
        menu_.Enable(command, hasWindows);
}

void CMainFrame::ApplyDisplaySettings()
{
    for (QMdiSubWindow* child : childArea_->subWindowList()) {
        PostCommand(*child, Command::ScreenFontChanged);
        PostCommand(*child, Command::RepaintScreen);
    }
    statusBar()->setVisible(Settings().display.statusBar);
    infoBar_->setVisible(Settings().display.infoBar);
    toolbars_.ApplyDisplaySettings();
    FitChildWindows();
    UpdateConnectors();
}

void CMainFrame::UpdateConnectors()
{
    connectors_->setVisible(Settings().display.searchConnectors && states_.ConnectorsVisible() &&
                            !isMinimized());
}

bool CMainFrame::SaveMessageLines(const QStringList& lines)
{
    CChildFrame* session = SessionWindow();
    if (session && session->SessionDiary().IsActive())
        return session->SessionDiary().AddDiaryLines(lines);
    return SaveLinesToDiary(lines, session ? session->SessionRecording().Path() : QString());
}

bool CMainFrame::OnCommand(Command command)
{
    if (!menu_.Allows(command))
        return false;
    auto* child = dynamic_cast<CommandTarget*>(childArea_->currentSubWindow());
    return (child && child->OnCommand(command)) || images_.OnCommand(command) || signOn_.OnCommand(command) ||
           OnFileCommand(command) || OnOutputCommand(command) || toolbars_.OnCommand(command) ||
           OnPreferencesCommand(command) || OnWindowCommand(command) || OnHelpCommand(command);
}

bool CMainFrame::OnFileCommand(Command command)
{
    switch (command) {
    case Command::Exit:
        close();
        return true;
    case Command::OpenTextFile:
        OpenTextFile(this);
        return true;
    case Command::Communications:
        link_.ShowConnectionSetup(this);
        return true;
    case Command::AllCommands:
        if (CAllCommandsDlg dialog(states_, this); dialog.exec() == QDialog::Accepted)
            PostCommand(*this, dialog.ChosenCommand());
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnOutputCommand(Command command)
{
    switch (command) {
    case Command::Korform:
        CKorformDlg(this).exec();
        return true;
    case Command::PrintFile:
        ChooseAndPrintFile(this);
        return true;
    case Command::SelectPrinter:
        CSelectPrinterDlg(this).DoModal();
        return true;
    case Command::PageSetup:
        CPageSetupDlg(this).exec();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnPreferencesCommand(Command command)
{
    switch (command) {
    case Command::GeneralPreferences:
        CGeneralPrefsDlg(keyMap_, this).exec();
        return true;
    case Command::DisplayPreferences:
        if (fsdDlg(this).exec() == QDialog::Accepted)
            ApplyDisplaySettings();
        return true;
    case Command::KeyboardMacros:
        CKeyMacrosDlg(this).exec();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnWindowCommand(Command command)
{
    switch (command) {
    case Command::Cascade:
        childArea_->Cascade();
        return true;
    case Command::TileHorizontally:
        childArea_->Tile(Qt::Horizontal);
        return true;
    case Command::TileVertically:
        childArea_->Tile(Qt::Vertical);
        return true;
    case Command::CycleWindows:
        childArea_->activateNextSubWindow();
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnHelpCommand(Command command)
{
    switch (command) {
    case Command::HelpContents:
    case Command::HelpIndex:
        ShowHelpContents();
        return true;
    case Command::HelpSearch:
        ShowHelpSearch();
        return true;
    case Command::ImagingTutorial:
        RunTutorial(this);
        return true;
    case Command::About:
        CAboutDlg(this).exec();
        return true;
    default:
        return false;
    }
}

void CMainFrame::customEvent(QEvent* event)
{
    if (const auto* posted = As<PostedCommand>(event)) {
        // A key or a button may bring a command whose item has gone grey: it is refused as the menu would.
        if (!menu_.Allows(posted->command))
            Beep();
        else
            OnCommand(posted->command);
    } else if (const auto* received = As<UWM_COMMDATA>(event))
        signOn_.AfterConnecting([this, block = *received] { stream_.Process(block.data, block.held); });
    else if (const auto* failure = As<LinkFailure>(event))
        signOn_.AfterConnecting([this, message = failure->message] { link_.OnLinkFailure(message); });
    else if (const auto* request = As<UWM_DISCONNECT>(event))
        signOn_.AfterConnecting([this, after = request->after] { signOn_.OnDisconnectRequest(after); });
    else if (const auto* validation = As<UWM_CLIENTVALIDATION>(event))
        signOn_.OnClientValidated(validation->clientId);
    else if (As<UWM_RETRANSMITFRAME>(event))
        stream_.Images().RetransmitImageFrame();
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        UpdateConnectors();
    QMainWindow::changeEvent(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (Status().disconnecting || !menu_.Allows(Command::Exit))
        return;
    if (Status().online &&
        AppMessageBoxById(this, Text::ConfirmExit, Text::ExitApplication, BoxButtons::YesNo) != Answer::Yes)
        return;
    if (Status().online || SessionWindow())
        signOn_.Disconnect();
    SavePlacement(*this);
    UserIni().WriteInt("Toolbar", "Show2ndRow", Settings().showSecondRow);
    CloseHelp();
    CloseApplications();
    event->accept();
    emit Closed();
}

} // namespace korva
