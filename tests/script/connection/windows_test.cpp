// The progress dialog, the terminals and the prompts, worked as a user would during a real attempt.
#include "platform/profile.h"
#include "tests/script/connection/connection_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace korva::test {
namespace {

constexpr char kEndlessStep[] = "[Start]\nsend=waiting\ntimer=0,FAIL,0\nreceive 1=never,DONE,1\n";

QString TextOf(const QString& window, const QString& box)
{
    const QWidget* found = FindWindow(window);
    return found ? Child<QPlainTextEdit>(*found, box).toPlainText() : QString();
}

QString Label(const QString& name)
{
    return Child<QLabel>(*FindWindow("signOn"), name).text();
}

class Windows : public TcpConnectionTest {
protected:
    Windows()
    {
        caller_.dial.OwnerWindow = &owner_;
        owner_.show();
    }

    void ExpectStopped(ComCode code)
    {
        EXPECT_EQ(code, ComCode::UserStopped);
        EXPECT_STREQ(caller_.error.FuncMessage, "The connection attempt was stopped upon your request.");
        EXPECT_TRUE(owner_.isEnabled());
        EXPECT_FALSE(FindWindow("signOn") || FindWindow("manualDial") || FindWindow("manualLogon"));
        EXPECT_FALSE(host_.HasClient());
    }

    // Once the host has the endless step's text.
    void WhenWaiting(const std::function<void()>& action)
    {
        When([this] { return host_.Received() == "waiting"; }, action);
    }

    void TypeInto(const QString& window, const QString& keys)
    {
        When([=, this] { return FindWindow(window) && host_.HasClient(); },
             [=] {
                 QTest::keyClicks(&Child(*FindWindow(window), "terminal"), keys);
                 QTest::keyClick(&Child(*FindWindow(window), "terminal"), Qt::Key_Return);
             });
    }

    QWidget owner_;
};

TEST_F(Windows, StopEndsTheDialScript)
{
    UseDialScript(kEndlessStep + QByteArray("[Start icons]\nStart=11"));
    WhenWaiting([&] {
        EXPECT_FALSE(owner_.isEnabled());
        EXPECT_EQ(Label("status"), "Dialing...");
        EXPECT_EQ(Label("modemName"), "Direct Connection");
        Click(*FindWindow("signOn"), "stop");
        EXPECT_EQ(Label("status"), "Disconnecting...");
    });
    ExpectStopped(caller_.Dial());
}

TEST_F(Windows, StopBetweenDialAndLogonIsNotLost)
{
    SetField(caller_.net.NetDotId, ".id");
    ASSERT_EQ(caller_.Dial(), ComCode::Ok);
    EXPECT_EQ(Label("status"), "Connected to WAN");
    Click(*FindWindow("signOn"), "stop");
    ExpectStopped(caller_.Logon());
    EXPECT_EQ(host_.Received(), "");
}

TEST_F(Windows, ClosingTheDialogEndsTheLogonScript)
{
    UseLogonScript(kEndlessStep);
    WhenWaiting([] {
        EXPECT_EQ(Label("networkName"), "Direct");
        FindWindow("signOn")->close();
    });
    ExpectStopped(caller_.SignOn());
}

TEST_F(Windows, CancelEndsTheManualDial)
{
    caller_.dial.DialMode = DialMode::Manual;
    When([] { return FindWindow("manualDial"); }, [] { Click(*FindWindow("manualDial"), "cancel"); });
    ExpectStopped(caller_.Dial());
}

TEST_F(Windows, ClosingTheTerminalEndsTheManualLogon)
{
    caller_.net.LogonMode = LogonMode::Manual;
    When([] { return FindWindow("manualLogon"); }, [] { FindWindow("manualLogon")->close(); });
    ExpectStopped(caller_.SignOn());
}

TEST_F(Windows, EscapeStopsNothing)
{
    caller_.dial.DialMode = DialMode::Manual;
    When([&] { return FindWindow("manualDial") && host_.HasClient(); },
         [&] {
             QTest::keyClick(&Child(*FindWindow("manualDial"), "terminal"), Qt::Key_Escape);
             host_.Send("CONNECT");
         });
    ASSERT_EQ(caller_.Dial(), ComCode::Ok);

    UseLogonScript("[Start]\nsend=waiting\ntimer=0,FAIL,0\nreceive 1=go,DONE,1\n");
    WhenWaiting([&] {
        QTest::keyClick(&Child(*FindWindow("signOn"), "stop"), Qt::Key_Escape);
        EXPECT_NE(Label("status"), "Disconnecting...");
        host_.Send("go");
    });
    EXPECT_EQ(caller_.Logon(), ComCode::Ok);
}

TEST_F(Windows, TheTerminalsSendKeysAndOnlyTheLogonShowsThem)
{
    caller_.dial.DialMode = DialMode::ManualWithDetail;
    caller_.net.LogonMode = LogonMode::Manual;
    TypeInto("manualDial", "ATDT123");
    host_.Expect("ATDT123\r", "\a\n\xd2ING\r");
    When([] { return TextOf("manualDial", "terminal") == "RING"; }, [&] { host_.Send("\n2"); });
    When([] { return TextOf("manualDial", "terminal") == "RING\n2"; }, [&] { host_.Send("CONNECT"); });
    ASSERT_EQ(caller_.Dial(), ComCode::Ok);
    EXPECT_FALSE(FindWindow("manualDial"));

    TypeInto("manualLogon", "c korva");
    When([] { return TextOf("manualLogon", "terminal") == "c korva\n"; }, [&] { host_.Send("Connected"); });
    ASSERT_EQ(caller_.Logon(), ComCode::Ok);
    EXPECT_TRUE(WaitFor([&] { return host_.Received() == "ATDT123\rc korva\r"; }));
    EXPECT_FALSE(FindWindow("manualLogon") || FindWindow("signOn"));
    EXPECT_TRUE(owner_.isEnabled());
}

TEST_F(Windows, WhatMightHaveBegunThePasswordIsLoggedWhenTheScriptEnds)
{
    UseLogonScript("[Start]\nsend=hi\ntimer=0,FAIL,0\nreceive 1=in,DONE,1");
    host_.Expect("hi", "logged in, se");
    SetField(caller_.net.NetPassword, "secret");
    EXPECT_EQ(caller_.SignOn(), ComCode::Ok);
    EXPECT_THAT(Log(), Has("RECV_DATA:<{logged in, }>:\nRECV_DATA:<{se}>:\n"));
}

int ConnectionDataSize()
{
    return Child<QPlainTextEdit>(*FindWindow("signOn"), "connectionData").font().pointSize();
}

TEST_F(Windows, TheDetailedDialogShowsTheDataWithoutThePassword)
{
    const Profile comprefs(QString(kCommDirectory) + "comprefs.ini");
    comprefs.Write("DEFAULT", "SendRecvLogging", "0");
    comprefs.Write("DEFAULT", "POINT SIZE", "8");
    UseLogonScript("[Start]\nsend=pw ${NetPassword}.\ntimer=0,FAIL,0\nreceive 1=in,DONE,1");
    host_.Echo();
    caller_.dial.DialMode = DialMode::AutomaticWithDetail;
    SetField(caller_.net.NetPassword, "secret");
    When([] { return TextOf("signOn", "connectionData").endsWith('.'); },
         [&] {
             EXPECT_EQ(TextOf("signOn", "connectionData"), "pw ******.");
             EXPECT_EQ(ConnectionDataSize(), 8);
             host_.Send("in");
         });
    EXPECT_EQ(caller_.SignOn(), ComCode::Ok);
    EXPECT_EQ(Log(), "No send and receive information was logged for this session.");
}

TEST_F(Windows, AFaceThatCannotBeHadGivesTheSystemFontAtItsUsualSize)
{
    const Profile comprefs(QString(kCommDirectory) + "comprefs.ini");
    comprefs.Write("DEFAULT", "FONT", "No Such Face");
    comprefs.Write("DEFAULT", "POINT SIZE", "8");
    UseDialScript(kEndlessStep);
    caller_.dial.DialMode = DialMode::AutomaticWithDetail;
    WhenWaiting([] {
        EXPECT_EQ(ConnectionDataSize(), 10);
        Click(*FindWindow("signOn"), "stop");
    });
    ExpectStopped(caller_.Dial());
}

TEST_F(Windows, AQuestionIsAskedUntilItsAnswerIsUsable)
{
    UseDialScript("[Start]\nsend=id $[Who are you?:A]!\ntimer=0,FAIL,0\nreceive 1=NULL,DONE,1");
    User user;
    user.ExpectDialog("question", [](QDialog& dialog) {
        EXPECT_EQ(Child<QPlainTextEdit>(dialog, "questionText").toPlainText(), "Who are you?");
        for (const QString& answer : {QString(121, 'x'), QString(), QString("me\\013")}) {
            Child<QLineEdit>(dialog, "answer").setText(answer);
            Click(dialog, "ok");
        }
    });
    user.ExpectBox("longer than 120 characters", QMessageBox::Retry);
    user.ExpectBox("blank", QMessageBox::No);
    EXPECT_EQ(caller_.Dial(), ComCode::Ok);
    EXPECT_TRUE(WaitFor([&] { return host_.Received() == "id me\\013!"; }));
}

TEST_F(Windows, ADeclinedNoteStopsBeforeAnythingIsSent)
{
    UseDialScript("[Start]\nsend=$[Ready?:Y]go\ntimer=0,FAIL,0\nreceive 1=NULL,Start,1");
    User user;
    user.ExpectBox("Ready?", QMessageBox::Yes);
    user.ExpectBox("Ready?", QMessageBox::No);
    EXPECT_EQ(caller_.Dial(), ComCode::UserStopped);
    EXPECT_EQ(host_.Received(), "go");
}

} // namespace
} // namespace korva::test
