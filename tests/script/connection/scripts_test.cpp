// How scripts run, and what the engine's interface allows when.
#include "include/connmgr.h"
#include "tests/script/connection/connection_test.h"

namespace korva::test {
namespace {

using testing::HasSubstr;

struct ScriptCase {
    const char* name;
    const char* steps; // against a host that echoes
    ComCode code;
    const char* sent;
    const char* message = "";
};

// The counts show in the bytes sent. RetriesRunOut sends once, and its timer leads back to Start
// twice, which makes "aaa". CountRunsOut goes back once on the echo, and the second match is over
// the count, so it ends with "aa". NULL matches without input, so NullDoesNotWait goes round twice
// more without its timer and also sends "aaa".
constexpr ScriptCase kScripts[] = {
    {"RetriesRunOut", "send=a\ntimer=1,Start,2\nreceive 1=never,DONE,1", ComCode::TimedOut, "aaa",
     "Step Start"},
    {"CountRunsOut", "send=a\ntimer=60,FAIL,0\nreceive 1=a,Start,1", ComCode::CountExceeded, "aa"},
    {"ReceiveLeadsToFail", "send=b\ntimer=60,FAIL,0\nreceive 1=a,DONE,1\nreceive 2=b,FAIL,1",
     ComCode::ScriptFailed, "b", "Receive 2"},
    {"TimerLeadsToFail", "timer=1,FAIL,1\nreceive 1=a,DONE,1", ComCode::ScriptFailed, "", "expected answer"},
    {"NullDoesNotWait", "send=a\ntimer=0,FAIL,0\nreceive 1=NULL,Start,2", ComCode::ModemError, "aaa"},
    {"AListeningStepHearsTheRestOfTheBlock",
     "send=ab\ntimer=60,FAIL,0\nreceive 1=a,Next,1\n[Next]\ntimer=60,FAIL,0\nreceive 1=b,DONE,1", ComCode::Ok,
     "ab"},
    {"ASendingStepDoesNot",
     "send=ab\ntimer=60,FAIL,0\nreceive 1=a,Next,1\n[Next]\nsend=c\ntimer=60,FAIL,0\nreceive 1=b,FAIL,1\n"
     "receive 2=c,DONE,1",
     ComCode::Ok, "abc"},
    {"ABrokenScriptSendsNothing", "send=a", ComCode::TimerMissing, "", "needs a line"},
};

class RunningScript : public TcpConnectionTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(RunningScript, EndsAsWrittenAndLeavesTheEngineReady)
{
    // The echo of "ab" brings both letters. A next step that only listens still finds the "b"
    // behind the matched "a"; one that sends first has dropped it, so only the echo of its own "c"
    // matches.
    host_.Echo();
    UseLogonScript(QByteArray("[Start]\n") + GetParam().steps);
    EXPECT_EQ(caller_.SignOn(), GetParam().code);
    EXPECT_EQ(host_.Received(), GetParam().sent);
    EXPECT_THAT(caller_.error.FuncMessage, HasSubstr(GetParam().message));
    // After a success the connection is still up and a second dial is refused. After a failure the
    // engine must have given the connection back, or this dial would not work.
    EXPECT_EQ(caller_.Dial(), GetParam().code == ComCode::Ok ? ComCode::NotIdle : ComCode::Ok);
}

INSTANTIATE_TEST_SUITE_P(, RunningScript, testing::ValuesIn(kScripts),
                         [](const auto& test) { return test.param.name; });

using Interface = TcpConnectionTest;

TEST_F(Interface, LongTimersAndWaitsDoNotWrap)
{
    // In 16 bits, 66 seconds would be 464 milliseconds.
    UseDialScript(
        "[Start]\ntimer=66,FAIL,0\nreceive 1=go,Next,1\n"
        "[Next]\nwait=66\nsend=early\ntimer=0,FAIL,0\nreceive 1=NULL,DONE,1");
    // A timer cut to 464 ms would have failed the dial before this answer at 1.5 s. The wait
    // starts with the answer, and if cut it would be over by about 2 s, so "early" would be sent
    // before the stop at 3 s.
    QTimer::singleShot(1500, [&] { host_.Send("go"); });
    QTimer::singleShot(3000, [&] { COM_MANUALSTATUS(caller_.id, ManualStatus::Stop); });
    EXPECT_EQ(caller_.Dial(), ComCode::UserStopped);
    EXPECT_EQ(host_.Received(), "");
}

TEST_F(Interface, RefusesRecordsThatAreNotValid)
{
    caller_.comm.Baud = static_cast<BaudRate>(9);
    EXPECT_EQ(caller_.Dial(), ComCode::InvalidArgument);
    EXPECT_STREQ(caller_.error.FuncMessage, "The speed code 9 is not valid.");
    // Each correction is made before the next fault is brought in, so a refusal has only one
    // possible cause.
    caller_.comm.Baud = BaudRate::B256000;
    caller_.dial.DialMode = DialMode::NotSet;
    EXPECT_EQ(caller_.Dial(), ComCode::NoDialMode);
    caller_.dial.DialMode = DialMode::Automatic;
    caller_.callback.Kind = CallerKind::Module;
    EXPECT_EQ(caller_.Dial(), ComCode::InvalidArgument);

    caller_.callback.Module = reinterpret_cast<const void*>(caller_.callback.Proc);
    // A carrier setting that is not set is no fault: the dial goes through and the engine writes
    // its choice back into the caller's record.
    caller_.dial.IgnoreCarrier = CarrierDetect::NotSet;
    ASSERT_EQ(caller_.Dial(), ComCode::Ok);
    EXPECT_EQ(caller_.dial.IgnoreCarrier, CarrierDetect::Ignore);
    caller_.net.LogonMode = LogonMode::Learn;
    EXPECT_EQ(caller_.Logon(), ComCode::InvalidArgument);
    EXPECT_FALSE(host_.HasClient());
}

TEST_F(Interface, EachCallHasItsStates)
{
    EXPECT_EQ(COM_HANGUP(0), 0);
    EXPECT_EQ(caller_.Logon(), ComCode::CannotLogOn);
    ASSERT_EQ(caller_.Dial(), ComCode::Ok);
    EXPECT_EQ(caller_.Send("x"), ComCode::CannotSend);
    EXPECT_THAT(caller_.error.FuncMessage, HasSubstr("states 12, 5 and 8, but the connection is in state 6"));
    EXPECT_EQ(COM_SWITCHCALLBACK(caller_.id, &caller_.callback), MakeComResult(ComCode::CannotSend));
    ASSERT_EQ(caller_.Logon(), ComCode::Ok);

    char byte = 0;
    EXPECT_EQ(caller_.Send(""), ComCode::InvalidArgument);
    EXPECT_EQ(COM_LINESTATUSCHANGE(caller_.id, 0), MakeComResult(ComCode::Failed));
    // Received data goes to the callback while one is registered, so it cannot be fetched as well.
    EXPECT_EQ(COM_RECEIVE(caller_.id, &byte, 1),
              MakeComResult(ComCode::Failed, AsCount(CmcCode::CallbackRegistered)));
    // Reading the record clears it. The direct call above left its error unread, so the first read
    // finds it and the second finds none.
    for (const auto level : {COM_error_level::COM_displayableError, COM_error_level::COM_noError}) {
        COM_GETERRORINFO(caller_.id, &caller_.error);
        EXPECT_EQ(caller_.error.Error_level, level);
    }
}

TEST_F(Interface, TheCallbackMaySendButNotHangUp)
{
    host_.Expect("?", "!");
    ASSERT_EQ(caller_.SignOn(), ComCode::Ok);
    caller_.onData = [&] {
        EXPECT_EQ(EngineCode(COM_HANGUP(caller_.id)), ComCode::InCallback);
        EXPECT_EQ(EngineCode(COM_RELOGON(caller_.id, &caller_.net)), ComCode::InCallback);
        EXPECT_EQ(EngineCode(COM_GETERRORINFO(caller_.id, &caller_.error)), ComCode::InCallback);
        // Caller::Send would read the error record afterwards, which is refused in here. The host
        // answers with a single byte, so this runs once.
        EXPECT_EQ(COM_SEND(caller_.id, "reply", 5), 0);
    };
    caller_.Send("?");
    EXPECT_TRUE(WaitFor([&] { return host_.Received() == "?reply"; }));
}

TEST_F(Interface, ARelogonRunsItsOwnScript)
{
    // The first line still falls into the [Direct] section that UseScript has opened, and so names
    // that connection's step for a relogon.
    UseLogonScript(
        "relogon step=Again\n[Start]\ntimer=0,FAIL,0\nreceive 1=NULL,DONE,1\n"
        "[Again]\nsend=back\ntimer=60,FAIL,0\nreceive 1=welcome,DONE,1");
    host_.Expect("back", "welcome");
    SetField(caller_.net.NetDotId, ".id");
    ASSERT_EQ(caller_.SignOn(), ComCode::Ok);
    EXPECT_EQ(COM_RELOGON(caller_.id, &caller_.net), 0);
    // The first logon sends only the identifier and a carriage return. The relogon sends "back",
    // waits for "welcome" and then sends the identifier again. The script uses up "welcome", so
    // the callback does not get it.
    EXPECT_TRUE(WaitFor([&] { return host_.Received() == ".id\rback.id\r"; }));
    EXPECT_EQ(caller_.received, "");
}

TEST_F(Interface, AHangUpFromInsideTheOpenLeavesNoConnection)
{
    const RefusingPort silent;
    silent.ListenWithoutAccepting();
    QTcpSocket first;
    // This client takes up the queue of a port that accepts nobody, so the engine's own connect
    // stays pending and the hang-up can come from inside it.
    first.connectToHost(QHostAddress::LocalHost, silent.Port());
    ASSERT_TRUE(first.waitForConnected());
    SetField(caller_.dial.Target, std::to_string(silent.Port()));
    caller_.comm.uTimer = 2;
    // The engine fills in the id before the open has ended, which is how the condition knows that
    // the dial is under way.
    When([&] { return caller_.id != 0; }, [&] { EXPECT_EQ(COM_HANGUP(caller_.id), 0); });
    EXPECT_EQ(caller_.Dial(), ComCode::UserStopped);
    EXPECT_STREQ(caller_.error.FuncMessage, "The connection attempt was stopped upon your request.");

    SetField(caller_.dial.Target, std::to_string(host_.Port()));
    EXPECT_EQ(caller_.SignOn(), ComCode::Ok);
    // An id of 1 shows that the stopped attempt no longer holds a place.
    EXPECT_EQ(caller_.id, 1);
}

} // namespace
} // namespace korva::test
