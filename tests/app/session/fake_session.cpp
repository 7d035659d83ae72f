#include "tests/app/session/fake_session.h"

#include "tests/app/output_fixture/bare_session.h"

namespace korva::test {

FakeSession::FakeSession()
{
    UseInstalledSettings();
    Status() = {.online = true};
}

void FakeSession::NewScreen(ScreenType type, QByteArrayView text)
{
    screen_.grid.ClearScreen();
    screen_.editor.Home();
    Write(screen_.grid, text);
    screen_.text = screen_.grid.ScreenText();
    screen_.m_nPreviousScreenType = std::exchange(screen_.m_nCurrentScreenType, type);
}

} // namespace korva::test
