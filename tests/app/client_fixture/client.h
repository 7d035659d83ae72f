// The whole client, running inside the test and worked as a user works it.
#pragma once

#include "app/session/child_frame.h"
#include "app/shell/main_frame.h"
#include "app/shell/research_app.h"
#include "app/support/settings.h"
#include "tests/app/client_fixture/scripted_host.h"
#include "tests/support/testing.h"

namespace korva::test {

inline constexpr char kAdminIniPath[] = "C:\\KORVA\\INI\\ADMIN.INI";

// Make the host first, and change the INI files that are read at start-up before the client is made. The
// members that wait give false when they have waited in vain.
class Client {
public:
    // Installs drive C: if need be. Afterwards UserIni() and the like name its files.
    explicit Client(const QStringList& arguments = {});
    ~Client();

    CMainFrame& Frame() { return app_.MainFrame(); }
    // These three need a session window.
    CChildFrame& Session();
    ScreenView& View();
    QString ScreenText();

    QString PaneText(Pane pane);
    bool IsEnabled(Command command);

    // Posts the command as its menu item does, and dispatches what is pending.
    void Do(Command command);
    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    [[nodiscard]] bool WaitForScreen(const QString& partOfText);
    [[nodiscard]] bool WaitForOffline();
    // Types the text, presses Enter and waits for the answer.
    [[nodiscard]] bool Enter(const QString& text, const QString& partOfAnswer);

    // Until the client is on line.
    [[nodiscard]] bool SignOn();
    // With the practice host: from off line to the first page of what the request finds.
    [[nodiscard]] bool SignOnAndSearch(const QString& request = "tidal");
    // Has the host send the bytes, and waits until the client has acted on the screen that they end with.
    [[nodiscard]] bool Show(ScriptedHost& host, const QByteArray& screen);

private:
    CResearchApp app_;
};

} // namespace korva::test
