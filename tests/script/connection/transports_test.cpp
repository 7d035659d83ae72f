/*
 * Runs sessions over the different connection types against fake hosts and modems, and checks the
 * data, the line statuses, the error records and the hang-up. A test first prepares the far end
 * and its scripts, then calls the engine through a Caller. The engine dispatches events while it
 * waits, so the actions given to When() run inside its calls, which is how a host leaves or a
 * modem changes its lines in the middle of a step. Some tests also read the connection manager's
 * block to see what the interface does not tell.
 */
#include "include/connmgr.h"
#include "platform/profile.h"
#include "tests/comm/fakes/far_end.h"
#include "tests/script/connection/connection_test.h"

#include <QCoreApplication>

#include <cerrno>

namespace korva::test {
namespace {

using Transports = ConnectionTest;

// The 256 values in order, so that a byte which a handler drops, changes or takes for a control
// code, such as NUL, XON or 0xFF, spoils the comparison.
QByteArray AllBytes()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

// Only the ends are compared, because the logon, or the echo of a modem, may have left other bytes
// in front. A failed ASSERT leaves just this function, and the calling test goes on.
void ExpectDataBothWays(Caller& caller, ScriptedPeer& peer)
{
    ASSERT_EQ(caller.Send(AllBytes()), ComCode::Ok);
    EXPECT_TRUE(WaitFor([&] { return peer.Received().endsWith(AllBytes()); }));
    const QByteArray many = AllBytes().repeated(100);
    peer.Send(many);
    EXPECT_TRUE(WaitFor([&] { return caller.received.endsWith(many); }));
}

class EveryHandler : public ConnectionTest, public testing::WithParamInterface<ConnectionType> {};

TEST_P(EveryHandler, CarriesEveryByteNoticesALostLineAndHangsUp)
{
    const FarEnd end(GetParam());
    Caller caller(GetParam());
    SetField(caller.dial.ServerName, end.serverName);
    SetField(caller.dial.Target, end.target);
    SetField(caller.net.NetDotId, ".w40lan");
    end.peer->Expect(".w40lan\r", "first screen");
    ASSERT_EQ(caller.Dial(), ComCode::Ok) << caller.error.FuncMessage;
    ASSERT_EQ(caller.Logon(), ComCode::Ok) << caller.error.FuncMessage;
    ASSERT_TRUE(WaitFor([&] { return caller.received == "first screen"; }));

    // 0xFF begins a command in Telnet, so as data it is doubled on the wire: the 256 bytes become
    // 257. The peer sends and sees this form, while the caller must see the plain one.
    const QByteArray wire =
        GetParam() == ConnectionType::Telnet ? AllBytes().replace('\xff', "\xff\xff") : AllBytes();
    ASSERT_EQ(caller.Send(AllBytes().repeated(5)), ComCode::Ok);
    EXPECT_TRUE(WaitFor([&] { return end.peer->Received() == ".w40lan\r" + wire.repeated(5); }));
    // Many times what any handler's buffer holds.
    end.peer->Send(wire.repeated(100));
    EXPECT_TRUE(WaitFor([&] { return caller.received == "first screen" + AllBytes().repeated(100); }));

    // Held back, a handler reads no more than a receive that it had posted already brings, while its peer
    // sends and answers. A peer that then closes in order has sent all it will send: the close shows only
    // once the handler, let go, has read the rest. A modem that is switched off is a failure, which shows at
    // once, so that one is switched off only after the rest has been read. The peer sends what a
    // pseudo-terminal takes unread.
    const bool closesInOrder = GetParam() != ConnectionType::Serial && GetParam() != ConnectionType::Int14;
    // The manager's own block is fetched while the connection is up. It gives the size of a
    // receive for the check on the hold, and after the hang-up its Flags must have gone back to 0.
    CmcConnection* block = nullptr;
    CMCGET_CONNECTIONS(&block, 1);
    ASSERT_EQ(COM_HOLDRECEIVE(caller.id, true), 0);
    // Counted after the hold began, so that the difference below holds only what came through in
    // spite of it.
    const qsizetype before = caller.received.size();
    end.peer->Send(wire.repeated(10));
    ASSERT_EQ(caller.Send("ping"), ComCode::Ok);
    ASSERT_TRUE(WaitFor([&] { return end.peer->Received().endsWith("ping"); }));
    if (closesInOrder)
        end.peer->Disconnect();
    // Each handler's poll, or its look at the hold, wakes the loop.
    for (int events = 0; events < 50; ++events)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_LE(caller.received.size() - before, block->ReceiveSize);
    // The close by the peer must not have shown yet. A list without entries passes too, as no
    // status need have come.
    EXPECT_THAT(caller.statuses, testing::Each(kLineWorking));
    ASSERT_EQ(COM_HOLDRECEIVE(caller.id, false), 0);
    // The 100 repeats from before and the 10 that were held back, in order and with nothing lost.
    EXPECT_TRUE(WaitFor([&] { return caller.received == "first screen" + AllBytes().repeated(110); }));

    if (!closesInOrder)
        end.peer->Disconnect();
    // Once the line is lost, the engine passes on no data.
    ASSERT_TRUE(WaitFor([&] { return !caller.statuses.isEmpty() && !(caller.statuses.last() & CHC_DCD); }));
    // The close must neither cut off nor repeat data, so the total is the same as before it.
    EXPECT_EQ(caller.received, "first screen" + AllBytes().repeated(110));
    EXPECT_EQ(COM_HANGUP(caller.id), 0);
    EXPECT_EQ(block->Flags, 0);
}

INSTANTIATE_TEST_SUITE_P(Transports, EveryHandler,
                         testing::Values(ConnectionType::Serial, ConnectionType::Telnet, ConnectionType::Tcp,
                                         ConnectionType::Nasi, ConnectionType::NetWareConnect,
                                         ConnectionType::IbmAcs, ConnectionType::X25, ConnectionType::Int14),
                         [](const auto& each) { return HandlerName(each.param); });

TEST_F(Transports, TcpCarriesASessionAndHangsUp)
{
    LoopbackPeer host;
    host.Expect(".w40lan\r", "first screen");
    Caller caller(ConnectionType::Tcp, host.Port());
    SetField(caller.dial.ServerName, "localhost");
    SetField(caller.net.NetDotId, ".w40lan");

    ASSERT_EQ(caller.SignOn(), ComCode::Ok) << caller.error.FuncMessage;
    // The window that shows the progress of the sign-on must be gone once the call returns.
    EXPECT_FALSE(FindWindow("signOn"));
    // The host answers the identifier only after the sign-on has sent it, so the answer may arrive
    // after the call has returned.
    EXPECT_TRUE(WaitFor([&] { return caller.received == "first screen"; }));
    EXPECT_EQ(host.Received(), ".w40lan\r");
    ExpectDataBothWays(caller, host);

    EXPECT_EQ(COM_HANGUP(caller.id), 0);
    EXPECT_TRUE(WaitFor([&] { return !host.HasClient(); }));
}

TEST_F(Transports, ARefusedPortOrAMissingHandlerIsExplainedAndTheNextDialWorks)
{
    const RefusingPort refusing;
    Caller caller(ConnectionType::Tcp, refusing.Port());
    EXPECT_EQ(caller.Dial(), ComCode::OpenFailed);
    EXPECT_EQ(caller.error.FinalStatus, MakeComResult(ComCode::OpenFailed, -1));
    EXPECT_EQ(caller.error.Error_level, COM_error_level::COM_displayableError);
    // The system's own error number is kept beside the engine's code, so the record tells a
    // refused port from other failures to open.
    EXPECT_EQ(caller.error.X_err, ECONNREFUSED);
    EXPECT_THAT(caller.error.FuncMessage, testing::StartsWith("The host could not be reached"));
    EXPECT_FALSE(FindWindow("signOn"));

    // No handler is entered for this number, so the dial fails before it reaches a host, and with
    // another code than a refused port gives.
    caller.type = static_cast<ConnectionType>(42);
    EXPECT_EQ(caller.Dial(), ComCode::InitFailed);
    EXPECT_EQ(caller.error.FinalStatus, MakeComResult(ComCode::InitFailed, -16));
    EXPECT_THAT(caller.error.FuncMessage, testing::EndsWith("in CONNMGR.INI.  Extended error: 2"));

    const LoopbackPeer host;
    caller.type = ConnectionType::Tcp;
    SetField(caller.dial.Target, std::to_string(host.Port()));
    EXPECT_EQ(caller.SignOn(), ComCode::Ok);
    // Neither of the two failed dials may keep a place, so the one that works gets the first id.
    EXPECT_EQ(caller.id, 1);
}

TEST_F(Transports, AHostThatClosesIsALostLine)
{
    LoopbackPeer host;
    Caller caller(ConnectionType::Tcp, host.Port());
    ASSERT_EQ(caller.SignOn(), ComCode::Ok);
    // The system completes a connect before the fake host has accepted it. Without this wait the
    // host might have no client yet to send to or to disconnect.
    ASSERT_TRUE(WaitFor([&] { return host.HasClient(); }));
    host.Send("last words");
    host.Disconnect();

    // The list is searched for a status equal to CHC_CTS, not for one that includes it: both the
    // carrier and DSR must have gone.
    ASSERT_TRUE(WaitFor([&] { return caller.statuses.contains(CHC_CTS); }));
    EXPECT_EQ(caller.received, "last words");
    // The refused send inside the hang-up must not replace the reason.
    When([] { return true; },
         [&] { EXPECT_EQ(EngineCode(COM_SEND(caller.id, "x", 1)), ComCode::CannotSend); });
    // The first call after the loss hangs up and reports the loss in place of its own result. The
    // hang-up dispatches events, so the action above runs inside it.
    EXPECT_EQ(caller.Send("x"), ComCode::CannotLogOn);
    EXPECT_THAT(caller.error.FuncMessage, testing::HasSubstr("line has been lost"));
    EXPECT_EQ(caller.SignOn(), ComCode::Ok);
}

TEST_F(Transports, AHeldConnectionReadsNothingButStillReportsTheLine)
{
    LoopbackPeer host;
    Caller caller(ConnectionType::Tcp, host.Port());
    ASSERT_EQ(caller.SignOn(), ComCode::Ok);
    ASSERT_TRUE(WaitFor([&] { return host.HasClient(); }));
    ASSERT_EQ(COM_HOLDRECEIVE(caller.id, true), 0);
    host.Send("held back");
    // A reset breaks the connection at once, where Disconnect closes it in order. The status
    // awaited below is CHC_OVERRUN alone: the flag tells of the unread bytes, and the missing CTS
    // that nothing more can be sent.
    host.Reset();

    // What it had not read is lost, and a broken connection can take nothing either.
    ASSERT_TRUE(WaitFor([&] { return caller.statuses.contains(CHC_OVERRUN); }));
    EXPECT_EQ(caller.received, "");
    EXPECT_EQ(COM_HANGUP(caller.id), 0);
}

// The timer text goes into the script as it stands. With "0" the step has no time limit, so only
// the loss can end it; with "60" it would lead to FAIL after a minute, far later than the loss.
struct LossCase {
    const char* name;
    ConnectionType type;
    bool whileDialing; // else while logging on
    const char* timer;
    CarrierDetect carrier = CarrierDetect::Watch;
};

class HostThatLeaves : public ConnectionTest, public testing::WithParamInterface<LossCase> {};

TEST_P(HostThatLeaves, EndsTheWaitingScriptAtOnceAsALostLine)
{
    LoopbackPeer host;
    // The host leaves only after it has read "hello", so the step has sent and is waiting for its
    // answer by then.
    When([&] { return host.Received().endsWith("hello"); }, [&] { host.Disconnect(); });
    // The same steps serve both phases. Written as the dial script they make the dial wait, and
    // the logon is not reached; written as the logon script they wait after a dial that worked.
    const QByteArray waiting =
        QByteArray("[Start]\nsend=hello\ntimer=") + GetParam().timer + ",FAIL,0\nreceive 1=never,DONE,1\n";
    (GetParam().whileDialing ? UseDialScript : UseLogonScript)(waiting);
    Caller caller(GetParam().type, host.Port());
    caller.dial.IgnoreCarrier = GetParam().carrier;

    // Aborted tells the loss from a timer that ran out, since a timer that leads to FAIL gives
    // ScriptFailed.
    EXPECT_EQ(caller.SignOn(), ComCode::Aborted) << caller.error.FuncMessage;
    EXPECT_EQ(EngineCode(caller.error.FinalStatus), ComCode::Aborted);
    EXPECT_EQ(caller.error.Error_level, COM_error_level::COM_nonDisplayableError);
}

INSTANTIATE_TEST_SUITE_P(, HostThatLeaves,
                         testing::Values(LossCase{"TcpDialWithoutTimer", ConnectionType::Tcp, true, "0"},
                                         LossCase{"TcpLogonWithoutTimer", ConnectionType::Tcp, false, "0"},
                                         LossCase{"TcpLogonWithTimer", ConnectionType::Tcp, false, "60"},
                                         LossCase{"TelnetLogonWithoutTimer", ConnectionType::Telnet, false,
                                                  "0"},
                                         // The read fails, and the line keeps only CTS.
                                         LossCase{"TcpLogonIgnoringTheCarrier", ConnectionType::Tcp, false,
                                                  "60", CarrierDetect::Ignore}),
                         [](const auto& test) { return test.param.name; });

// The two flags make three cases: the host goes during the step, it has gone before it, or it
// stays and the user stops the step. The fourth combination has no meaning, as a host that has
// left cannot stay.
struct HangUpCase {
    const char* name;
    bool leavesFirst; // the host closes while the session runs, else during the hang-up step
    bool stops;       // COM_STOP during the hang-up step, and the host stays
    ComCode code;
};

class HangingUp : public ConnectionTest, public testing::WithParamInterface<HangUpCase> {};

TEST_P(HangingUp, AStepWithoutTimerEndsWithTheLineOrAStop)
{
    LoopbackPeer host;
    // The first line belongs to [Direct], which UseScript leaves open, and takes the place of the
    // DONE in its default steps. The step Bye waits without a time limit for an answer that does
    // not come.
    UseDialScript(
        "hangup step=Bye\n[Start]\ntimer=0,FAIL,0\nreceive 1=NULL,DONE,1\n"
        "[Bye]\nsend=bye\ntimer=0,FAIL,0\nreceive 1=never,DONE,1\n");
    Caller caller(ConnectionType::Tcp, host.Port());
    ASSERT_EQ(caller.SignOn(), ComCode::Ok);
    ASSERT_TRUE(WaitFor([&] { return host.HasClient(); }));
    if (GetParam().leavesFirst) {
        host.Disconnect();
        // The engine must know of the loss before the hang-up starts, or "bye" might still go out.
        ASSERT_TRUE(
            WaitFor([&] { return !caller.statuses.isEmpty() && !(caller.statuses.last() & CHC_DCD); }));
    }
    // When the host has left before, "bye" does not arrive and the action does not run. The cast
    // to void gives both branches of the choice the same type.
    When([&] { return host.Received().endsWith("bye"); },
         [&] { GetParam().stops ? void(COM_STOP(caller.id)) : host.Disconnect(); });

    // A host that goes during the hang-up has done what was wanted, so the result is Ok. A stop is
    // reported, but the link must be closed all the same.
    EXPECT_EQ(EngineCode(COM_HANGUP(caller.id)), GetParam().code);
    EXPECT_EQ(host.Received(), GetParam().leavesFirst ? "" : "bye");
    EXPECT_FALSE(host.HasClient());
}

INSTANTIATE_TEST_SUITE_P(, HangingUp,
                         testing::Values(HangUpCase{"HostLeavesDuringTheStep", false, false, ComCode::Ok},
                                         HangUpCase{"HostHasLeftBefore", true, false, ComCode::Ok},
                                         HangUpCase{"Stopped", false, true, ComCode::UserStopped}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Transports, AFailedSendOfTheIdentifierClosesTheLink)
{
    LoopbackPeer host;
    Caller caller(ConnectionType::Tcp, host.Port());
    SetField(caller.net.NetDotId, ".w40lan");
    // Else the carrier that goes with the host would end the logon before it sends.
    caller.dial.IgnoreCarrier = CarrierDetect::Ignore;
    ASSERT_EQ(caller.Dial(), ComCode::Ok);
    ASSERT_TRUE(WaitFor([&] { return host.HasClient(); }));
    host.Disconnect();
    CmcConnection* block = nullptr;
    CMCGET_CONNECTIONS(&block, 1);
    // The wait dispatches events, so the handler has noticed the close before Logon starts. CTS
    // alone means that the carrier and DSR are gone, and the identifier then has no connection to
    // go out on.
    ASSERT_TRUE(WaitFor([&] { return block->LastLineStatus == CHC_CTS; }));

    EXPECT_EQ(caller.Logon(), ComCode::Failed);
    EXPECT_STREQ(caller.error.Func, "NoConnection");
    // The failed logon must free the block by itself, without a call to COM_HANGUP.
    EXPECT_EQ(block->Flags, 0);
}

TEST_F(Transports, ASendFromInsideAWaitingSendFollowsIt)
{
    PtyModem line;
    Caller caller(ConnectionType::Serial);
    ASSERT_EQ(caller.SignOn(), ComCode::Ok);

    // The modem reads only while events are dispatched, which a send does once the port is full.
    bool nested = false;
    // The condition holds from the start, so the action runs at the first chance to dispatch
    // events, which comes inside a send that has to wait.
    When([] { return true; }, [&] { nested = COM_SEND(caller.id, "!", 1) == 0; });
    QByteArray sent;
    // Blocks of 4096 bytes go out until one has to wait. If none did, the loop would end after 245
    // blocks, 1,003,520 bytes, and the check of the size below would fail for want of the "!".
    while (!nested && sent.size() < 1'000'000) {
        sent += QByteArray(4096, 'a');
        ASSERT_EQ(caller.Send(sent.right(4096)), ComCode::Ok);
    }
    ASSERT_TRUE(WaitFor([&] { return line.Received().size() == sent.size() + 1; }));
    // The block that was waiting is already counted in sent, so the "!" must stand behind the
    // whole of it and not in its middle.
    EXPECT_EQ(line.Received().indexOf('!'), sent.size());
}

TEST_F(Transports, TelnetReachesALineThroughSer2net)
{
    PtyModem line;
    // The temporary object lives only to the end of this statement, so its port number is free
    // again when the server starts.
    const QByteArray port = QByteArray::number(RefusingPort().Port());
    Process server;
    // With -n the server stays a child of the test instead of going to the background, and -u
    // leaves out the lock files for the device. Each -Y adds one line of YAML, where the leading
    // blanks give the nesting and must stay. The empty configuration file keeps the machine's own
    // out.
    server.start("/usr/sbin/ser2net", {"-n", "-u", "-c", "/dev/null", "-Y", "connection: &line", "-Y",
                                       "  accepter: telnet,tcp,127.0.0.1," + port, "-Y",
                                       "  connector: serialdev," + line.DevicePath() + ",115200n81,local",
                                       "-Y", "  options:", "-Y", "    banner: 'login:'"});
    // The banner from the server's options is the text that this script waits for, so the logon
    // succeeds only with data that came through the server.
    UseLogonScript("[Start]\ntimer=60,FAIL,0\nreceive 1=login:,DONE,1\n");
    Caller caller(ConnectionType::Telnet, port.toInt());
    SetField(caller.net.NetDotId, ".w40int");

    // The server needs a moment before it listens, and until then a dial is refused. A refused
    // dial leaves the engine ready, so it can simply be repeated.
    ASSERT_TRUE(WaitFor([&] { return caller.Dial() == ComCode::Ok; }))
        << server.readAllStandardError().data();
    ASSERT_EQ(caller.Logon(), ComCode::Ok) << caller.error.FuncMessage;
    ExpectDataBothWays(caller, line);
    // The line must see the plain bytes, with no Telnet commands and no doubled 0xFF among them.
    // The banner is missing from the caller's data because the script has used it up.
    EXPECT_EQ(line.Received(), ".w40int\r" + AllBytes());
    EXPECT_EQ(caller.received, AllBytes().repeated(100));
    EXPECT_EQ(COM_HANGUP(caller.id), 0);
}

class Modem : public ConnectionTest {
protected:
    Modem()
    {
        SetField(caller_.dial.ModemName, "Hayes Compatible");
        SetField(caller_.dial.PhoneNumber, "5550100");
        // The fake sends each command back, as a modem does, so a script has to find the result
        // behind its own command.
        modem_.Echo();
    }

    // Declared before the Caller, so the modem is there when the port is opened and is destroyed
    // only after the Caller.
    PtyModem modem_;
    Caller caller_{ConnectionType::Serial};
};

TEST_F(Modem, DialsLogsOnAndHangsUp)
{
    // The replies drive the scripts: each one holds the text that lets the next command go out,
    // from the set-up over the two prompts to the hang-up.
    modem_.Expect("ATQ0V1X4&C1&D2\r", "\r\nOK\r\n");
    modem_.Expect("ATDT5550100\r", "\r\nCONNECT 9600\r\nGateway\r\nlogin:");
    modem_.Expect("a\\b${x}\r", "\nPassword:");
    modem_.Expect("$[s3\\cret\r", "\nYou are connected\r\n");
    modem_.Expect("+++", "\r\nOK\r\n");
    modem_.Expect("ATH0\r", "\r\nOK\r\n");
    SetField(caller_.net.NetworkName, "Login Prompt");
    // A backslash starts an escape in a script, and ${ and $[ look like placeholders. What the
    // user typed must still reach the modem letter by letter, which the exact comparison below
    // checks.
    SetField(caller_.net.NetUserId, "a\\b${x}");
    SetField(caller_.net.NetPassword, "$[s3\\cret");

    ASSERT_EQ(caller_.SignOn(), ComCode::Ok) << caller_.error.FuncMessage;
    EXPECT_EQ(modem_.Received(), "ATQ0V1X4&C1&D2\rATDT5550100\ra\\b${x}\r$[s3\\cret\r");
    EXPECT_THAT(Log(), Has("SEND_DATA:<{ATDT5550100\r}>:\nRECV_DATA:<{"));
    // The password has nine characters, and nine asterisks stand for it. The modem echoes what it
    // gets, so the check that follows also covers the received data.
    EXPECT_THAT(Log(), Has("SEND_DATA:<{*********\r}>:\nRECV_DATA:<{"));
    EXPECT_THAT(Log(), testing::Not(Has("cret")));

    ExpectDataBothWays(caller_, modem_);
    EXPECT_EQ(COM_HANGUP(caller_.id), 0);
    // The three plus signs bring the modem back from data to commands; without them ATH0 would go
    // to the far host as data.
    EXPECT_THAT(modem_.Received(), Has("+++ATH0\r"));
}

TEST_F(Modem, ThatIsSwitchedOffEndsTheAttemptAtOnce)
{
    modem_.Expect("\r", "\r\nOK\r\n");
    // The modem goes off once the dial command has begun to arrive, so the script is waiting for a
    // result that cannot come and must not sit out its timer.
    When([&] { return modem_.Received().contains("ATD"); }, [&] { modem_.Disconnect(); });
    EXPECT_EQ(caller_.Dial(), ComCode::Aborted);
}

// The two replies are given to the set-up and to the dial command. The message is a part of the
// text that the user would see.
struct ModemCase {
    const char* name;
    const char* toSetup;
    const char* toDial;
    ComCode code;
    const char* message;
};

class ModemResult : public Modem, public testing::WithParamInterface<ModemCase> {};

TEST_P(ModemResult, EndsTheDialWithItsCodeAndText)
{
    modem_.Expect("\r", GetParam().toSetup);
    modem_.Expect("ATDT5550100\r", GetParam().toDial);
    EXPECT_EQ(caller_.Dial(), GetParam().code);
    EXPECT_THAT(caller_.error.FuncMessage, testing::HasSubstr(GetParam().message));
    // A dial that fails must still hang up, or the modem could go on with the call.
    EXPECT_THAT(modem_.Received(), Has("ATH0\r"));
    EXPECT_FALSE(FindWindow("signOn"));
}

INSTANTIATE_TEST_SUITE_P(
    , ModemResult,
    testing::Values(ModemCase{"Busy", "\r\nOK\r\n", "\r\nBUSY\r\n", ComCode::ModemBusy, "line is busy"},
                    ModemCase{"NoCarrier", "\r\nOK\r\n", "\r\nNO CARRIER\r\n", ComCode::ModemNoCarrier,
                              "Receive 3 of the step HayesDial"},
                    ModemCase{"Silence", "", "", ComCode::TimedOut, "did not answer in time"}),
    [](const auto& test) { return test.param.name; });

// Not a status but a mark for Answer, which then leaves the lines alone.
constexpr ChcLineStatus kAsBefore = -1;
// A modem that is switched on but has no call: CTS and DSR are up, and DCD is down.
constexpr ChcLineStatus kNoCarrier = CHC_CTS | CHC_DSR;

// What a modem does when a command arrives, before it answers.
struct LineChange {
    ChcLineStatus lines = kAsBefore;
    bool lineError = false; // a framing error, which comes without data
    // The delay with which the lines change, so that it can fall in the middle of the modem's
    // reaction to a command.
    std::chrono::milliseconds after{20};
};

// The three changes belong to the set-up, the dial and the logon, in that order. An empty one
// leaves the lines alone and only lets the answer through, and code is how the whole sign-on must
// end.
struct LineCase {
    const char* name;
    ChcLineStatus before; // when the port opens
    LineChange atSetUp, atDial, atLogon;
    ComCode code;
};

// Both handlers of a modem on a COM port.
const auto kModemHandlers = testing::Values(ConnectionType::Serial, ConnectionType::Int14);

bool IsOnAComPort(ConnectionType type)
{
    return type == ConnectionType::Serial || type == ConnectionType::Int14;
}

class ModemLines : public ConnectionTest,
                   public testing::WithParamInterface<std::tuple<ConnectionType, LineCase>> {
protected:
    ModemLines()
    {
        // What the lines mean goes by the type of connection, so the serial handler serves the other types
        // with the same modem.
        const auto type = std::get<ConnectionType>(GetParam());
        if (!IsOnAComPort(type)) {
            Profile(QString(kCommDirectory) + kConnMgrIni)
                .Write("CONNECTION", "CONN_" + QString::number(static_cast<int>(type)), "HNDASYNC.DLL");
        }
        // Its DSR follows the call, which shows in the rows that move it.
        Profile(QString(kCommDirectory) + "modems.ini").Write("Hayes", "Setup", "ATZ&S1Q0V1X4&C1&D2");
        SetField(caller_.dial.ModemName, "Hayes Compatible");
        SetField(caller_.dial.PhoneNumber, "5550100");
        UseLogonScript("[Start]\nsend=hello\ntimer=60,FAIL,0\nreceive 1=login:,DONE,1\n");
        // The three can be prepared together because each waits for its own command. "&C1" is just
        // a piece of the set-up string, enough to know it by.
        Answer("&C1", Case().atSetUp, "\r\nOK\r\n");
        Answer("ATDT5550100\r", Case().atDial, "\r\nCONNECT 9600\r\n");
        Answer("hello", Case().atLogon, "login:");
    }

    static const LineCase& Case() { return std::get<LineCase>(GetParam()); }

    // Each step waits until the port has seen the one before.
    void Answer(const QByteArray& command, LineChange change, const QByteArray& answer)
    {
        const auto seen = [this] { return lines_.IsSeen(); };
        // The lambdas copy the change and the answer, because Answer has long returned when they
        // run and references would dangle. The timers belong to the fixture, so the copied this
        // stays valid for them.
        When([=, this] { return modem_.Received().contains(command); },
             [=, this] {
                 if (change.lines != kAsBefore)
                     lines_.Change(change.lines, change.after);
                 // The answer comes last on purpose. If it went out first, the script could move
                 // on, and the change would fall into the next phase and test something else.
                 When(seen, [=, this] {
                     if (change.lineError)
                         lines_.Count(CHC_FRAMING_ERROR);
                     When(seen, [=, this] { modem_.Send(answer); });
                 });
             });
    }

    // Members are initialized in the order of their declaration, and lines_ needs the device path
    // of modem_, so the order must stay.
    PtyModem modem_;
    ModemSignals lines_{modem_.DevicePath(), Case().before};
    Caller caller_{std::get<ConnectionType>(GetParam())};
};

// One call runs the set-up, the dial and the logon, so a row can move the lines in whichever phase
// it likes. The text of the error is printed when the code differs.
TEST_P(ModemLines, EndTheSignOnOnlyWhenTheLineHasGone)
{
    EXPECT_EQ(caller_.SignOn(), Case().code) << caller_.error.FuncMessage;
}

// A modem whose DSR follows the call (&S1) drops it 200 ms into its reset, and raises it with the carrier.
constexpr LineChange kResetWithoutDsr{CHC_CTS, false, std::chrono::milliseconds(200)};
// Traced: CTS and DSR are up at first, DSR drops 200 ms after the set-up command, and the dial
// command brings up all the lines. For a modem this is an ordinary call, so the sign-on works.
constexpr LineCase kDsrFollowsTheCall{"DsrFollowsTheCall", kNoCarrier, kResetWithoutDsr,
                                      {kLineWorking},      {},         ComCode::Ok};
// The same changes as in the row above with the opposite result, for the types where a lost DSR
// means a lost connection.
constexpr LineCase kDsrEndsTheCall{"DsrEndsTheCall", kNoCarrier, kResetWithoutDsr,
                                   {kLineWorking},   {},         ComCode::Aborted};

// Two handlers and seven rows make 14 tests. A carrier that goes with the set-up does no harm, as
// there is no call yet; one that came with the call and goes at the logon ends the attempt. A line
// error alone does not end it, while the loss of DSR does once the call is up.
INSTANTIATE_TEST_SUITE_P(
    , ModemLines,
    testing::Combine(
        kModemHandlers,
        testing::Values(
            LineCase{"CarrierGoesWithTheSetUp", kLineWorking, {kNoCarrier}, {kLineWorking}, {}, ComCode::Ok},
            LineCase{"CarrierComesWithTheCallAndGoes",
                     kNoCarrier,
                     {},
                     {kLineWorking},
                     {kNoCarrier},
                     ComCode::Aborted},
            LineCase{"LineErrorWhileDialing", kNoCarrier, {}, {kLineWorking, true}, {}, ComCode::Ok},
            LineCase{
                "LineErrorWhileLoggingOn", kNoCarrier, {}, {kLineWorking}, {kAsBefore, true}, ComCode::Ok},
            kDsrFollowsTheCall,
            LineCase{"LineErrorWithoutDsrBeforeTheCall",
                     kNoCarrier,
                     {CHC_CTS, true, std::chrono::milliseconds(200)},
                     {kLineWorking},
                     {},
                     ComCode::Ok},
            LineCase{"DsrGoesWhileLoggingOn",
                     kNoCarrier,
                     kResetWithoutDsr,
                     {kLineWorking},
                     {CHC_CTS | CHC_DCD},
                     ComCode::Aborted})),
    [](const auto& test) {
        // Both parts are needed, since a row runs under two handlers and test names must differ.
        return HandlerName(std::get<ConnectionType>(test.param)) + std::get<LineCase>(test.param).name;
    });

// Where DSR stands for the connection itself, its going ends the attempt at once.
INSTANTIATE_TEST_SUITE_P(ByType, ModemLines,
                         testing::Values(std::tuple(ConnectionType::Nasi, kDsrFollowsTheCall),
                                         std::tuple(ConnectionType::NetWareConnect, kDsrFollowsTheCall),
                                         std::tuple(ConnectionType::Tcp, kDsrEndsTheCall),
                                         std::tuple(ConnectionType::Telnet, kDsrEndsTheCall),
                                         std::tuple(ConnectionType::X25, kDsrEndsTheCall),
                                         std::tuple(ConnectionType::IbmAcs, kDsrEndsTheCall)),
                         [](const auto& test) { return HandlerName(std::get<ConnectionType>(test.param)); });

class PulledOut : public ConnectionTest,
                  public testing::WithParamInterface<std::tuple<ConnectionType, CarrierDetect>> {};

// Its read and its status fail, and no answer comes; the dial step has no timer.
TEST_P(PulledOut, AModemPortEndsTheAttemptAsALostLine)
{
    PtyModem modem;
    ModemSignals lines(modem.DevicePath(), kNoCarrier);
    // The doubled backslash leaves \013 for the script to read; with a single one the compiler
    // would already have made it a character, and in octal. Without a timer, only the loss of the
    // port can end the step.
    UseDialScript("[Start]\nsend=ATDT5550100\\013\ntimer=0,FAIL,0\nreceive 1=CONNECT,DONE,1\n");
    When([&] { return modem.Received().contains("ATDT"); }, [&] { lines.PullOut(); });
    Caller caller(std::get<ConnectionType>(GetParam()));
    // Ignoring the carrier must not hide that the port itself is gone, so both settings have to
    // give the same result.
    caller.dial.IgnoreCarrier = std::get<CarrierDetect>(GetParam());

    EXPECT_EQ(caller.Dial(), ComCode::Aborted) << caller.error.FuncMessage;
}

INSTANTIATE_TEST_SUITE_P(
    , PulledOut,
    testing::Combine(kModemHandlers, testing::Values(CarrierDetect::Watch, CarrierDetect::Ignore)),
    [](const auto& test) {
        // Each handler runs with both settings, which makes four tests, and the ending keeps the
        // names of a handler's two apart.
        const bool ignoring = std::get<CarrierDetect>(test.param) == CarrierDetect::Ignore;
        return HandlerName(std::get<ConnectionType>(test.param)) + (ignoring ? "IgnoringTheCarrier" : "");
    });

} // namespace
} // namespace korva::test
