#include "tests/comm/manager/manager_test.h"

#include "platform/module.h"
#include "platform/profile.h"
#include "platform/pump.h"
#include "tests/comm/fakes/peers.h"

#include <QFile>

#include <asm/termbits.h>
#include <cerrno>
#include <ctime>
#include <sys/ioctl.h>

namespace korva::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

TEST_F(Manager, HasFourConnectionsAndReusesTheLowestId)
{
    init_.ReceiveSize = 10;
    init_.SendSize = 10000;
    for (int id = 1; id <= kMaxConnections; ++id) {
        ASSERT_EQ(Init(), CmcCode::Ok);
        EXPECT_EQ(init_.ConnectionId, id);
    }
    EXPECT_EQ(init_.ReceiveSize, 64);
    EXPECT_EQ(init_.SendSize, 4096);
    EXPECT_EQ(Init(), CmcCode::NoFreeConnection);

    EXPECT_EQ(CMCCLEANUP(2), CmcCode::Ok);
    EXPECT_EQ(CMCCLEANUP(2), CmcCode::NotInitialised);
    EXPECT_EQ(Init(), CmcCode::Ok);
    EXPECT_EQ(init_.ConnectionId, 2);
    for (const int id : {-1, 0, 5})
        EXPECT_EQ(CMCCLEANUP(id), CmcCode::InvalidId);
}

TEST_F(Manager, NoFailedInitStandsInTheWayOfTheNext)
{
    EXPECT_EQ(CMCINIT(nullptr, &error_), CmcCode::InvalidArgument);

    Profile("C:\\KORVA\\COMM\\connmgr.ini").Write("CONNECTION", "CONN_1", "KORUPGRD.DLL");
    init_.ConnectionType = ConnectionType::Telnet;
    EXPECT_EQ(Init(), CmcCode::EntryPointMissing);
    EXPECT_THAT(error_.Message, testing::EndsWith("is not a communication handler."));
    EXPECT_STREQ(error_.Component, "KV CMC DLL");
    EXPECT_EQ(error_.OperationDone, -CMC_OP_INIT);

    SetField(init_.Directory, "C:\\KORVA");
    EXPECT_EQ(Init(), CmcCode::IniNotReadable);
    EXPECT_THAT(error_.Message, StartsWith("Invalid path"));

    SetField(init_.Directory, "C:\\KORVA\\COMM\\");
    init_.ConnectionType = ConnectionType::Tcp;
    EXPECT_EQ(Init(), CmcCode::Ok);
    EXPECT_EQ(init_.ConnectionId, 1);
}

TEST_F(Manager, ChecksStateAndArgumentsAndHandsOutTheRecordOnce)
{
    const LoopbackPeer host;
    char buffer[4097]{};
    open_.Parity = Parity::NotSet;
    EXPECT_EQ(Open(ConnectionType::Tcp, host.Port()), CmcCode::InvalidArgument);
    EXPECT_EQ(CMCSEND(1, buffer, 1), CmcCode::NotOpen);

    open_.Parity = Parity::None;
    ASSERT_EQ(CMCOPEN(1, &open_), CmcCode::Ok);
    EXPECT_EQ(CMCOPEN(1, &open_), CmcCode::Busy);
    EXPECT_EQ(CMCRECEIVE(1, buffer, 1), AsCount(CmcCode::CallbackRegistered));
    EXPECT_EQ(CMCSEND(1, buffer, 0), CmcCode::InvalidArgument);
    EXPECT_EQ(CMCSEND(1, buffer, 4096), CmcCode::Ok);
    EXPECT_EQ(CMCSEND(1, buffer, 4097), CmcCode::SendTooLong);

    EXPECT_STREQ(Error().Message, "The text is too long to be sent at once.");
    EXPECT_EQ(error_.Result, AsCount(CmcCode::SendTooLong));
    EXPECT_EQ(error_.Operation, CMC_OP_GET_ERROR_INFO);
    EXPECT_STREQ(Error().Message, "NONE");
}

TEST_F(Manager, ASocketRaisesItsStatusItsDataAndItsEndAndThenRests)
{
    LoopbackPeer host("hello");
    ASSERT_EQ(Open(ConnectionType::Tcp, host.Port()), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([] { return events_.size() == 2; }));
    host.Disconnect();
    ASSERT_TRUE(WaitFor([] { return events_.size() == 4; }));

    // The closed socket stays readable, which must not make the poll spin.
    const std::clock_t before = std::clock();
    PumpFor(500ms);
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 5);
    EXPECT_THAT(events_, ElementsAre("status 7", "hello", "failure -1", "status 1"));
    EXPECT_STREQ(Error().FunctionName, "NoConnection");
}

TEST_F(Manager, AReadableSocketDoesNotWaitForTheTick)
{
    const LoopbackPeer host("hello");
    open_.uTimer = 30'000;
    ASSERT_EQ(Open(ConnectionType::Tcp, host.Port()), CmcCode::Ok);
    EXPECT_TRUE(WaitFor([] { return events_.contains("hello"); }, 20s));
}

TEST_F(Manager, TheCallbackMayEndItsOwnConnection)
{
    PtyModem line;
    ASSERT_EQ(Open(ConnectionType::Serial), CmcCode::Ok);
    onEvent_ = [] { EXPECT_EQ(CMCCLEANUP(1), CmcCode::Ok); };
    line.Send(QByteArray(100, 'a'));
    ASSERT_TRUE(WaitFor([] { return !events_.isEmpty(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(events_.size(), 1);
    EXPECT_EQ(Open(ConnectionType::Serial), CmcCode::Ok);
}

TEST_F(Manager, AHostThatTakesNothingFailsTheSendAndThenTheOpen)
{
    const RefusingPort host;
    host.ListenWithoutAccepting();
    open_.uTimer = 1;
    ASSERT_EQ(Open(ConnectionType::Tcp, host.Port()), CmcCode::Ok);
    const QByteArray block(4096, 'a');
    CmcCode code = CmcCode::Ok;
    for (int sends = 0; code == CmcCode::Ok && sends < 100'000; ++sends)
        code = CMCSEND(1, block, block.size());
    EXPECT_EQ(code, CmcCode::TransportFailed);
    EXPECT_THAT(Error().Message, StartsWith("Data could not be sent to the host."));

    CmcCode nested = CmcCode::Ok;
    QTimer::singleShot(0, [&] { nested = CMCCLEANUP(2); });
    EXPECT_EQ(Open(ConnectionType::Tcp, host.Port()), CmcCode::TransportFailed);
    EXPECT_STREQ(Error().FunctionName, "TimerError");
    EXPECT_EQ(nested, CmcCode::Busy);
}

TEST_F(Manager, TelnetAnswersAndLosesNoByteToASmallBuffer)
{
    LoopbackPeer host("\xff\xfb\x01\xffgo");
    init_.NotifyCallback = nullptr;
    ASSERT_EQ(Open(ConnectionType::Telnet, host.Port()), CmcCode::Ok);
    QByteArray data;
    EXPECT_TRUE(WaitFor([&] {
        if (char byte; CMCRECEIVE(1, &byte, 1) == 1)
            data += byte;
        return data == "\xffgo";
    }));
    EXPECT_EQ(CMCSEND(1, "\x01\xff\x02", 3), CmcCode::Ok);
    EXPECT_TRUE(WaitFor([&] { return host.Received() == "\xff\xfd\x01\x01\xff\xff\x02"; }));
}

TEST_F(Manager, ASerialPortGetsItsSettingsAndHasOneUser)
{
    const PtyModem line;
    QFile device(line.DevicePath());
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    open_.StopBits = StopBits::Two;
    for (const auto& [code, rate] : {std::pair(BaudRate::B14400, 19200u), {BaudRate::B56000, 56000u}}) {
        CMCCLEANUP(1);
        open_.Baud = code;
        ASSERT_EQ(Open(ConnectionType::Serial), CmcCode::Ok);
        termios2 mode{};
        ioctl(device.handle(), TCGETS2, &mode);
        EXPECT_EQ(mode.c_ospeed, rate);
        EXPECT_EQ(mode.c_cflag & (CSTOPB | CRTSCTS), CSTOPB | CRTSCTS);
    }

    EXPECT_EQ(Open(ConnectionType::Serial), CmcCode::TransportFailed);
    EXPECT_EQ(Error().ExtendedError, EBUSY);
    open_.CommPort = 9;
    EXPECT_EQ(Open(ConnectionType::Serial), CmcCode::TransportFailed);
    EXPECT_THAT(Error().Message, StartsWith("The COM port could not be opened."));
}

TEST_F(Manager, ASerialPortRaisesItsModemLinesAndALineErrorThatCameWithoutData)
{
    PtyModem line;
    ModemSignals lines(line.DevicePath(), CHC_CTS | CHC_DSR);
    ASSERT_EQ(Open(ConnectionType::Serial), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([] { return !events_.isEmpty(); }));
    lines.Count(CHC_FRAMING_ERROR);
    ASSERT_TRUE(WaitFor([&] { return lines.IsSeen(); }));
    lines.Change(kLineWorking);
    ASSERT_TRUE(WaitFor([] { return events_.size() == 3; }));

    // The read has taken the error, so no status word carries it.
    EXPECT_THAT(events_, ElementsAre("status 3", "failure -1", "status 7"));
    EXPECT_STREQ(Error().FunctionName, "GetCommError");
}

TEST_F(Manager, APortThatCannotBeReadFailsOnceEachPoll)
{
    PtyModem line;
    ModemSignals lines(line.DevicePath());
    ASSERT_EQ(Open(ConnectionType::Serial), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([] { return events_.contains("status 7"); }));
    const Module handler("HNDASYNC.DLL");
    void (*poll)(CmcConnection*) = nullptr;
    ASSERT_TRUE(handler.Bind(poll, "MYTIMERPROC"));
    CmcConnection* block = nullptr;
    CMCGET_CONNECTIONS(&block, 1);

    // Its user asks for the status at each failure, so more would only ask more often.
    lines.PullOut();
    events_.clear();
    poll(block);
    poll(block);
    EXPECT_THAT(events_, ElementsAre("failure -1", "status 0", "failure -1"));
    EXPECT_STREQ(Error().FunctionName, "ReadComm");
}

TEST_F(Manager, ASerialPortIsReadToItsEndAndBreaksForAsLongAsAsked)
{
    PtyModem line;
    init_.ReceiveSize = 64;
    ASSERT_EQ(Open(ConnectionType::Serial), CmcCode::Ok);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(CMCBREAK(1, 250), CmcCode::Ok);
    EXPECT_GE(clock.elapsed(), 250);

    line.Send(QByteArray(2000, '#'));
    EXPECT_TRUE(WaitFor([] { return events_.join().count('#') == 2000; }));
    line.Disconnect();
    EXPECT_TRUE(WaitFor([] { return events_.endsWith("status 0"); }));
    EXPECT_EQ(CMCCLOSE(1), CmcCode::Ok);
}

} // namespace
} // namespace korva::test
