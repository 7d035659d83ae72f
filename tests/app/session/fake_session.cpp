#include "tests/app/session/fake_session.h"

namespace korva::test {

FakeSession::FakeSession()
{
    InstallDrive();
    const QString directory = "C:\\KORVA\\INI\\";
    Paths() = {.admin = directory + "ADMIN.INI",
               .display = directory + "DISPLAY.INI",
               .userPreferences = directory + "USERPREF.INI",
               .session = directory + "SESSION.INI",
               .macros = directory + "MACROS.INI"};
    ReadSettings();
    Status() = {.online = true};
}

void FakeSession::NewScreen(ScreenType type, QByteArrayView text)
{
    screen_.grid.ClearScreen();
    screen_.editor.Home();
    Write(screen_.grid, text);
    screen_.text = screen_.grid.ScreenText();
    screen_.previousType = std::exchange(screen_.type, type);
}

} // namespace korva::test
