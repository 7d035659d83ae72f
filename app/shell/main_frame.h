// The main window: owns the host link, the bars and the child windows, and routes every command.
#pragma once

#include "app/commands/workspace.h"
#include "app/dde/dde_frame.h"
#include "app/host/bstream.h"
#include "app/host/zel_com.h"
#include "app/shell/frame_images.h"
#include "app/shell/main_menu.h"
#include "app/shell/sign_on.h"
#include "app/shell/status_panes.h"
#include "app/toolbars/frame_toolbars.h"

#include <QMainWindow>

namespace korva {

class CConnectorsWnd;
class ChildArea;

class CMainFrame : public QMainWindow, public Workspace, public CommandTarget, public DdeFrame {
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    // False, after a message, when the client cannot run.
    bool Create();
    void Show();

    // Offers the command to the active child window, and carries it out itself when that does not.
    bool OnCommand(Command command) override;

    QMdiArea& MdiArea() override;
    CommandStates& States() override { return states_; }
    CKeyMap& KeyMap() override { return keyMap_; }
    QRect GetChildArea() const override;
    void FitChildWindows() override;
    void SetPaneText(Pane pane, const QString& text) override { panes_.SetPaneText(pane, text); }
    void CheckZoomCommand(Command command) override { menu_.CheckZoomCommand(command); }
    void CancelButtonHelp() override { toolbars_.CancelButtonHelp(); }

    CZelCom& Link() { return link_; }
    CBstream& Stream() { return stream_; }
    CChildFrame* SessionWindow() const override { return signOn_.SessionWindow(); }
    void SetDotId(const QString& dotId) override { link_.SetDotId(dotId); }
    void SetDdeSignOnIds(const QString& logonId, const QString& clientId) override
    {
        signOn_.SetDdeSignOnIds(logonId, clientId);
    }

    void SetOfflineState();
    void SetOnlineState();
    void SetSavedImagesState();
    void EnableExit() { menu_.Enable(Command::Exit, true); }
    void DisableExit() { menu_.Enable(Command::Exit, false); }
    void ApplyDisplaySettings();
    void UpdateDatePane() { panes_.UpdateDatePane(); }

signals:
    void Closed();

protected:
    void customEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnFileCommand(Command command);
    bool OnOutputCommand(Command command);
    bool OnPreferencesCommand(Command command);
    bool OnWindowCommand(Command command);
    bool OnHelpCommand(Command command);
    void ShowState(bool online, bool hasWindows);
    void UpdateConnectors();
    bool SaveMessageLines(const QStringList& lines);

    CommandStates states_;
    CKeyMap keyMap_;
    CBstream stream_;
    CZelCom link_;
    ChildArea* childArea_;
    QStatusBar* infoBar_;
    StatusPanes panes_;
    MainMenu menu_;
    FrameToolbars toolbars_;
    SignOnSequence signOn_;
    CConnectorsWnd* connectors_;
    FrameImages images_{*this};
};

} // namespace korva
