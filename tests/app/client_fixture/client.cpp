/*
 * Drives the client application for tests: it starts the application, sends it commands and keys,
 * and waits until its state or screen shows the result. The waiting methods return false when the
 * expected state does not come, whereas a missing session window is fatal. Enter joins typing and
 * waiting, and SignOnAndSearch chains such steps into a whole session.
 */
#include "tests/app/client_fixture/client.h"

#include "platform/pump.h"
#include "tests/sandbox/desktop.h"

#include <QLabel>
#include <QTest>

namespace korva::test {

Client::Client(const QStringList& arguments)
{
    // Qt connects to the session bus once in a process, so the bus lasts as long as the application.
    [[maybe_unused]] static const bool started = [] {
        QObject::connect(qApp, &QObject::destroyed, [bus = new SessionBus] { delete bus; });
        return true;
    }();
    InstallDrive();
    // The status is reached without a Client, so it is cleared before the application starts, lest
    // an earlier client's state remain.
    Status() = {};
    if (!app_.InitInstance(arguments))
        qFatal("The client did not start");
}

Client::~Client()
{
    if (Frame().Link().IsConnected())
        Frame().Link().Hangup();
}

CChildFrame& Client::Session()
{
    if (!Frame().SessionWindow())
        qFatal("There is no session window");
    return *Frame().SessionWindow();
}

ScreenView& Client::View()
{
    return Child<ScreenView>(Session(), "screen");
}

QString Client::ScreenText()
{
    return Session().Screen().grid.ScreenText();
}

QString Client::PaneText(Pane pane)
{
    // The names must follow the order of Pane, whose value is the index.
    constexpr const char* kNames[] = {"clientPane", "libraryPane", "messagePane", "recordingPane",
                                      "diaryPane",  "carrierPane", "datePane"};
    return Child<QLabel>(Frame(), kNames[static_cast<int>(pane)]).text();
}

bool Client::IsEnabled(Command command)
{
    return Frame().States().IsCommandEnabled(command) == CommandState::Enabled;
}

void Client::Do(Command command)
{
    PostCommand(Frame(), command);
    PumpPending();
}

void Client::Type(const QString& text)
{
    QTest::keyClicks(&View(), text);
}

void Client::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&View(), key, modifiers);
}

bool Client::WaitForScreen(const QString& partOfText)
{
    // The window is looked up on every try, because it may appear or go during the wait. Text on a
    // busy screen does not count yet.
    const bool shown = WaitFor([&] {
        CChildFrame* session = Frame().SessionWindow();
        return session && !Status().busy && session->Screen().text.contains(partOfText);
    });
    PumpPending();
    return shown;
}

bool Client::WaitForOffline()
{
    return WaitFor(
        [this] { return !Frame().SessionWindow() && !Status().online && !Status().disconnecting; });
}

bool Client::Enter(const QString& text, const QString& partOfAnswer)
{
    Type(text);
    Press(Qt::Key_Return);
    // The expected text should be absent from the present screen, or the wait may end before the
    // answer comes.
    return WaitForScreen(partOfAnswer);
}

bool Client::SignOn()
{
    Do(Command::SignOn);
    // Do can return before the sign-on is through, hence the wait.
    return WaitFor([] { return Status().online; });
}

bool Client::SignOnAndSearch(const QString& request)
{
    // Each step waits for the prompt that the next one answers, and the first failure keeps the
    // rest from being typed.
    return SignOn() && WaitForScreen("identification number") && Enter("READER1", "client or matter") &&
           Enter("HARBOR", "LIBRARIES") && Enter("news", "FILES - PAGE") &&
           Enter("allnws", "search request") && Enter(request, "LEVEL 1");
}

bool Client::Show(ScriptedHost& host, const QByteArray& screen)
{
    // The text is built anew for every screen, so this tells the new one from an equal one before it.
    const QPointer session = &Session();
    // Empty text stands for a screen that has not come, so the one sent must hold some text.
    session->Screen().text.clear();
    host.Send(screen);
    // The screen may end the session, so a window that has gone also ends the wait, with true.
    const bool shown = WaitFor([&] { return !session || !session->Screen().text.isEmpty(); });
    PumpPending();
    return shown;
}

} // namespace korva::test
