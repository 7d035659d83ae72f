// Signing on and off, and losing the line at the worst moments.
#include "platform/desktop/help.h"
#include "platform/drives.h"
#include "platform/pump.h"
#include "tests/app/client_fixture/client.h"
#include "tests/sandbox/desktop.h"

#include <QFile>
#include <QMdiArea>

namespace korva::test {
namespace {

constexpr char kLineProblem[] = "problem with your phone line";
constexpr char kConnections[] = "C:\\KORVA\\COMM\\connections.ini";
constexpr char kIdPrompt[] = "Please type your personal identification number";

// Gives the program's DOS path.
QString PutProgram(const QString& name, const QByteArray& commands)
{
    const QString path = "C:\\" + name;
    PutFile(path, "#!/bin/sh\ncd \"$KORVA_HOME\"\n" + commands + '\n');
    QFile::setPermissions(ToNativePath(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// One that runs until there is a file GO, or until the test's files have gone.
QString PutWaitingProgram()
{
    return PutProgram("WAIT", "echo started >WAITING; while [ ! -e GO ] && [ -e WAIT ]; do sleep 0.05; done");
}

class SigningOn : public testing::Test {
protected:
    SigningOn()
    {
        QObject::connect(&client.Frame(), &CMainFrame::Closed, [this] { frameClosed = true; });
    }

    void SignOn()
    {
        ASSERT_TRUE(client.SignOn());
        ASSERT_TRUE(client.Show(host, Screen("Hello")));
    }

    void ExpectOffline()
    {
        ASSERT_TRUE(client.WaitForOffline());
        EXPECT_TRUE(WaitFor([&] { return client.Frame().MdiArea().subWindowList().isEmpty(); }));
        EXPECT_EQ(client.PaneText(Pane::Message), "Offline");
        EXPECT_TRUE(client.IsEnabled(Command::SignOn));
        EXPECT_FALSE(Status().busy || Status().signOnRunning || QApplication::activeModalWidget());
        EXPECT_FALSE(FindWindow("connectors"));
    }

    ScriptedHost host;
    Client client;
    User user;
    bool frameClosed = false;
};

struct Moment {
    const char* name;
    const char* bytes = "";          // the last that the host sends
    Command command = Command::None; // the last that the user gives
    const char* dialog = nullptr;    // then open; message boxes have no name
};

class DroppedLine : public SigningOn, public testing::WithParamInterface<Moment> {};

TEST_P(DroppedLine, IsReportedOnceAndSignOnWorksAgain)
{
    const Moment& moment = GetParam();
    UserIni().WriteInt(kUserSettings, "Logon Popup", 1);
    SignOn();
    if (moment.dialog) {
        user.ExpectDialog(moment.dialog, [&](QDialog&) {
            host.DropLine();
            EXPECT_TRUE(client.WaitForOffline());
        });
    }
    user.ExpectBox(kLineProblem);
    host.Send(moment.bytes);
    client.Do(moment.command);
    if (!moment.dialog)
        host.DropLine();
    ExpectOffline();

    SignOn();
    EXPECT_EQ(client.ScreenText().trimmed(), "Hello");
    client.Do(Command::Cite);
    EXPECT_TRUE(WaitFor([&] { return host.WaitingCommands().contains(".ci"); }));
}

const Moment kMoments[] = {
    {"Idle"},
    {"WhileWorking", "", Command::NextPage},
    {"AtTheConnectors", "\033CPlease type your search request then press\033U"},
    {"InAHeader", "\033L\033S0040108"},
    {"InPrintText", "\033L\033Psome text"},
    {"InAnImage", "\033L\033I00"},
    {"InAResearchDialog", "", Command::GoToPage, "goToPage"},
    {"InTheFileDialog", "", Command::DiaryStart, "fileDialog"},
    {"InTheDownloadDialog", "\033?D", Command::None, "printDownload"},
    {"InTheIdDialog", "\033CRESEARCH SESSION SUMMARY\033U", Command::None, "chooseLogonId"},
};

INSTANTIATE_TEST_SUITE_P(, DroppedLine, testing::ValuesIn(kMoments),
                         [](const auto& test) { return test.param.name; });

TEST_F(SigningOn, TheLineMayDropUnderTheQuestionOfTheClosingWindow)
{
    SignOn();
    user.ExpectDialog("", [&](QDialog&) {
        host.DropLine();
        EXPECT_TRUE(client.WaitForOffline());
    });
    user.ExpectBox(kLineProblem);
    client.Session().close();
    ExpectOffline();
}

TEST_F(SigningOn, TheLineMayDropUnderADialogOfTheFrame)
{
    constexpr std::pair<Command, const char*> kDialogs[] = {
        {Command::AllCommands, "allCommands"},
        {Command::GeneralPreferences, "generalPreferences"},
        {Command::DisplayPreferences, "displayPreferences"},
        {Command::ImagePreferences, "imagePreferences"},
        {Command::KeyboardMacros, "keyMacros"},
        {Command::CustomizeToolbar, "customizeToolbar"}};
    for (const auto& [command, name] : kDialogs) {
        SCOPED_TRACE(name);
        SignOn();
        // Not through `user`, who sees only modal dialogs.
        QTimer look;
        look.callOnTimeout([&] {
            auto* dialog = qobject_cast<QDialog*>(FindWindow(name));
            if (!dialog)
                return;
            look.stop();
            ShowHelpContents();
            host.DropLine();
            EXPECT_TRUE(client.WaitForOffline());
            EXPECT_TRUE(FindWindow("help"));
            dialog->accept();
        });
        look.start();
        user.ExpectBox(kLineProblem);
        client.Do(command);
        ExpectOffline();
    }
    SignOn();
}

TEST(Logon, MayLoseTheLineHalfWay)
{
    ScriptedHost host;
    Client client;
    // Which messages there are depends on how far the logon has come.
    int messages = 0;
    QTimer timer;
    timer.callOnTimeout([&] {
        host.DropLine();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++messages;
            box->accept();
        }
    });
    timer.start(0);
    client.Do(Command::SignOn);
    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_GT(messages, 0);

    timer.stop();
    ASSERT_TRUE(client.SignOn());
    EXPECT_TRUE(client.Show(host, Screen("Hello")));
}

TEST_F(SigningOn, AHostThatSaysGoodbyeMayCloseTheLine)
{
    for (const QByteArray& goodbye : {Screen("Sign off: 12:00"), QByteArray("\033D")}) {
        SignOn();
        host.Send(Screen("Last but one") + goodbye);
        host.DropLine();
        ExpectOffline();
    }
    EXPECT_FALSE(frameClosed);
}

TEST_F(SigningOn, AScreenThatComesWithTheLogonIsAnsweredOnceOnLine)
{
    host.SetGreeting(Screen(kIdPrompt));
    client.Frame().SetDdeSignOnIds("ID7", "ACME");
    UserIni().WriteInt(kUserSettings, "Validation", 1);
    ASSERT_TRUE(client.SignOn());
    EXPECT_EQ(host.NextCommand(), "ID7");
    host.Send(Screen("1...5...10...15"));
    EXPECT_EQ(host.NextCommand(), "ACME");
}

TEST_F(SigningOn, SignoffCloseClosesTheFrameUnlessAnotherProgramSignedOff)
{
    UserIni().WriteInt(kUserSettings, "Signoff Close", 1);
    SignOn();
    EXPECT_TRUE(client.Session().OnDdeExecute(DdeCommand::SignOff));
    host.Send(Screen("Sign off: 12:00"));
    ExpectOffline();
    PumpPending();
    EXPECT_FALSE(frameClosed);

    SignOn();
    ASSERT_TRUE(client.Show(host, Screen(kIdPrompt)));
    client.Do(Command::SignOff);
    EXPECT_TRUE(WaitFor([&] { return frameClosed; }));
}

TEST_F(SigningOn, ClosingOnLineNeedsAYes)
{
    SignOn();
    for (QWidget* window : std::initializer_list<QWidget*>{&client.Session(), &client.Frame()}) {
        user.ExpectBox("Do you want to exit now?", QMessageBox::No);
        window->close();
        EXPECT_TRUE(Status().online && window->isVisible());
    }
    user.ExpectBox("Do you want to exit now?", QMessageBox::Yes);
    client.Session().close();
    ExpectOffline();

    SignOn();
    user.ExpectBox("Do you want to exit now?", QMessageBox::Yes);
    client.Do(Command::Exit);
    EXPECT_TRUE(frameClosed && !Status().online);
    EXPECT_TRUE(WaitFor([&] { return !host.HasClient(); }));
}

TEST_F(SigningOn, TheBackupIsTriedWhenThePrimaryFailsAndTheUserAgrees)
{
    const Profile connections(kConnections);
    for (const QString& key : connections.Keys("Connection1"))
        connections.Write("Connection2", key, connections.String("Connection1", key));
    connections.WriteInt("Connections", "Backup", 2);
    // Nothing listens on this port.
    connections.WriteInt("Connection1", "Target", 1);
    AdminIni().WriteInt("Communications", "PromptForBackup", 1);

    user.ExpectBox("");
    user.ExpectBox("backup connection", QMessageBox::No);
    user.ExpectBox("attempt has failed");
    client.Do(Command::SignOn);
    ASSERT_TRUE(WaitFor([&] { return user.Done(); }));
    ExpectOffline();
    EXPECT_EQ(host.Calls(), 0);

    // Without a backup attempt nobody is asked.
    AdminIni().WriteInt("Communications", "AttemptBackup", 0);
    user.ExpectBox("");
    user.ExpectBox("attempt has failed");
    client.Do(Command::SignOn);
    ASSERT_TRUE(WaitFor([&] { return user.Done(); }));
    ExpectOffline();
    EXPECT_EQ(host.Calls(), 0);

    AdminIni().WriteInt("Communications", "AttemptBackup", 1);
    user.ExpectBox("");
    user.ExpectBox("backup connection", QMessageBox::Yes);
    SignOn();
    EXPECT_EQ(host.Calls(), 1);
    user.ExpectBox(kLineProblem);
    host.DropLine();
    ExpectOffline();

    AdminIni().WriteInt("Communications", "PromptForBackup", 0);
    user.ExpectBox("");
    SignOn();
    EXPECT_EQ(host.Calls(), 2);
}

TEST_F(SigningOn, TheAdministratorsProgramsRunBeforeAndAfter)
{
    AdminIni().Write("Exec Applications", {{"BeforeSignon", PutWaitingProgram()},
                                           {"AfterSignoff", PutProgram("AFTER", "echo done >DONE")}});
    client.Do(Command::SignOn);
    ASSERT_TRUE(WaitFor([] { return !GetFile("C:\\WAITING").isEmpty(); }));
    client.Do(Command::SignOn);
    EXPECT_EQ(client.Frame().MdiArea().subWindowList().size(), 1);
    EXPECT_EQ(host.Calls(), 0);

    client.Session().close();
    EXPECT_TRUE(WaitFor([] { return !GetFile("C:\\DONE").isEmpty(); }));
    ExpectOffline();

    PutFile("C:\\GO", "");
    SignOn();
    EXPECT_EQ(host.Calls(), 1);
}

TEST_F(SigningOn, AValidatedClientAnswersTheHostAndACancelledOneSignsOff)
{
    UserIni().Write(kUserSettings, {{"Validation", "1"}, {"Validation File", PutProgram("MUTE", "")}});
    client.Do(Command::SignOn);
    ASSERT_TRUE(WaitFor([&] { return client.PaneText(Pane::Message) == "Offline"; }));
    ExpectOffline();
    EXPECT_EQ(host.Calls(), 0);

    UserIni().Write(kUserSettings, "Validation File", PutWaitingProgram());
    client.Do(Command::SignOn);
    PostToFrame(UWM_CLIENTVALIDATION{"ACME"});
    PostToFrame(UWM_CLIENTVALIDATION{"UNASKED"});
    host.Send(Screen("1...5...10...15"));
    EXPECT_EQ(host.NextCommand(), "ACME");

    for (const auto& [answer, sent] : {std::pair{"OTHER", "OTHER"}, {"xx", ".so"}}) {
        ASSERT_TRUE(client.Show(host, Screen("1...5...10...15")));
        EXPECT_TRUE(Status().busy);
        PostToFrame(UWM_CLIENTVALIDATION{answer});
        EXPECT_EQ(host.NextCommand(), sent);
    }
}

TEST_F(SigningOn, TheValidationProgramChoosesTheClientBeforeTheLineIsOpened)
{
    UserIni().WriteInt(kUserSettings, "Validation", 1);
    const Display display;
    for (const char* key : {"Escape", "Return"}) {
        client.Do(Command::SignOn);
        const QString window = Display::WaitForWindow("^Client Validation$");
        ASSERT_NE(window, "");
        EXPECT_EQ(host.Calls(), 0);
        Display::Press(window, {"Down", "Down", key});
        ASSERT_TRUE(WaitFor([&] { return Status().online || client.PaneText(Pane::Message) == "Offline"; }));
        ASSERT_TRUE(WaitFor([] { return Display::FindWindows("^Client Validation$").isEmpty(); }));
    }
    EXPECT_EQ(host.Calls(), 1);
    host.Send(Screen("1...5...10...15"));
    EXPECT_EQ(host.NextCommand(), "9000-OFFICE");
}

TEST_F(SigningOn, TheValidationProgramRunsWhenTheHostAsksAndSilenceSignsOff)
{
    UserIni().Write(kUserSettings, {{"Validation", "1"}, {"ValidationBeforeSignon", "0"}});
    const Display display;
    SignOn();
    host.Send(Screen("1...5...10...15"));
    const QString window = Display::WaitForWindow("^Client Validation$");
    ASSERT_NE(window, "");
    Display::Press(window, {"Down", "Return"});
    EXPECT_EQ(host.NextCommand(), "1002-MERIDIAN");

    UserIni().Write(kUserSettings, "Validation File", PutProgram("MUTE", ""));
    host.Send(Screen("1...5...10...15"));
    EXPECT_EQ(host.NextCommand(), ".so");
}

} // namespace
} // namespace korva::test
