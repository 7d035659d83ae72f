// What is peculiar to the INT 14h and X.25 handlers, and every handler without its driver.
#include "comm/hndint14/parameter_byte.h"
#include "tests/comm/fakes/peers.h"
#include "tests/comm/manager/manager_test.h"

#include <QElapsedTimer>

namespace korva::test {
namespace {

using testing::ElementsAre;
using Drivers = Manager;
using Int14 = Manager;
using X25 = Manager;

TEST_F(Drivers, OneThatIsNotSetUpIsNotPresent)
{
    WinIni().Edit([](IniText& text) { text.RemoveSection("ports"); });
    const std::tuple<ConnectionType, CmcCode, const char*, const char*> cases[] = {
        {ConnectionType::Int14, CmcCode::DriverCallFailed, "No DPMI", "[ports]"},
        {ConnectionType::Nasi, CmcCode::TransportAbsent, "ncsiLdCk", "WIN.INI"},
        {ConnectionType::NetWareConnect, CmcCode::HandlerNotLoaded, "LoadLibrary", "WIN.INI"},
        {ConnectionType::X25, CmcCode::TransportAbsent, "x25init", "[X.25]"},
        {ConnectionType::IbmAcs, CmcCode::TransportAbsent, "NetBiosRequest", "[NetBIOS]"}};
    for (const auto& [type, code, function, advice] : cases) {
        init_.ConnectionType = type;
        EXPECT_EQ(Init(), code) << function;
        EXPECT_STREQ(error_.FunctionName, function);
        EXPECT_THAT(error_.Message, testing::HasSubstr(advice));
    }
}

TEST_F(Int14, TheParameterByte)
{
    const std::pair<CmcOpenParams, int> cases[] = {
        {{1, BaudRate::B1200, Parity::None, DataBits::Eight, StopBits::One}, 0x83},
        {{1, BaudRate::B2400, Parity::Even, DataBits::Eight, StopBits::None}, 0xBA},
        {{1, BaudRate::B9600, Parity::Odd, DataBits::Eight, StopBits::Two}, 0xEE},
        {{1, BaudRate::B38400, Parity::Mark, DataBits::Seven, StopBits::OneAndAHalf}, 0xE6}};
    for (const auto& [params, byte] : cases)
        EXPECT_EQ(ParameterByte(params), byte);
}

TEST_F(Int14, SetsThePortAndKeepsWhatArrivesDuringASend)
{
    PtyModem line;
    init_.NotifyCallback = nullptr;
    open_.Baud = BaudRate::B38400;
    open_.Parity = Parity::Even;
    ASSERT_EQ(Open(ConnectionType::Int14), CmcCode::Ok);
    EXPECT_EQ(test::Run("stty", {"-F", line.DevicePath(), "speed"}).output, "9600\n");

    line.Echo();
    QByteArray data;
    for (const char* bytes : {"a\xe2", "cde"}) {
        ASSERT_EQ(CMCSEND(1, bytes, qstrlen(bytes)), CmcCode::Ok);
        ASSERT_TRUE(WaitFor([&] { return line.Received().endsWith(bytes); }));
    }
    EXPECT_TRUE(WaitFor([&] {
        if (char byte; CMCRECEIVE(1, &byte, 1) == 1)
            data += byte;
        return data == "abcde";
    }));
    EXPECT_EQ(CMCBREAK(1, 0), CmcCode::Ok);

    // The port has one user, until that one closes it.
    EXPECT_EQ(Open(ConnectionType::Int14), CmcCode::DriverCallFailed);
    EXPECT_EQ(Fault(), "13 _SimRealInt -13");
    EXPECT_EQ(CMCCLOSE(1), CmcCode::Ok);
    EXPECT_EQ(CMCOPEN(2, &open_), CmcCode::Ok);
}

TEST_F(Int14, ATransmitterThatNeverEmptiesFailsTheSend)
{
    const PtyModem line;
    ASSERT_EQ(Open(ConnectionType::Int14), CmcCode::Ok);
    line.StopTaking();
    EXPECT_EQ(CMCSEND(1, "a", 1), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "52 CHCsend -8");
}

TEST_F(X25, TheCallFindsItsLineAndRaisesItsEvents)
{
    const RefusingPort refusing;
    LoopbackPeer host(QByteArray(70, 'a'));
    EnterEndpoint("X.25", "GATEWAY-NUMBER-", refusing.Port());
    EnterEndpoint("X.25", "GATEWAY-NUMBER-,1,3110", host.Port());
    SetField(open_.PhoneNumber, "3110");
    init_.ReceiveSize = 64;

    EXPECT_EQ(Open(ConnectionType::X25, "gateway"), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "134 x25gatewcall 0");
    EXPECT_EQ(Open(ConnectionType::X25, "gateway-number-one", "", "48"), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "135 x25gatewcall 0");

    ASSERT_EQ(Open(ConnectionType::X25, "gateway-number-one", "", "77"), CmcCode::Ok);
    EXPECT_THAT(events_, ElementsAre("status 7"));
    ASSERT_TRUE(WaitFor([&] { return host.HasClient(); }));
    host.Disconnect();
    ASSERT_TRUE(WaitFor([] { return events_.endsWith("status 0"); }));
    EXPECT_THAT(events_, ElementsAre("status 7", QByteArray(64, 'a'), "aaaaaa", "status 0"));
    EXPECT_EQ(CMCSEND(1, "a", 1), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "98 x25send 8");
    EXPECT_EQ(CMCCLOSE(1), CmcCode::Ok);
}

TEST_F(X25, ACallThatIsNotAnsweredTimesOut)
{
    const RefusingPort gateway;
    gateway.ListenWithoutAccepting();
    EnterEndpoint("X.25", "GATE", gateway.Port());
    ASSERT_EQ(Open(ConnectionType::X25, "GATE"), CmcCode::Ok);

    SetField(open_.Reserved2, "1");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Open(ConnectionType::X25, "GATE"), CmcCode::TransportFailed);
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_EQ(Fault(), "95 EiconWait 266");
}

TEST_F(X25, TheCallbackMaySendAndThenEndItsOwnConnection)
{
    const LoopbackPeer host("hello");
    EnterEndpoint("X.25", "GATE", host.Port());
    ASSERT_EQ(Open(ConnectionType::X25, "GATE"), CmcCode::Ok);
    onEvent_ = [] {
        EXPECT_EQ(CMCSEND(1, "bye", 3), CmcCode::Ok);
        EXPECT_EQ(CMCCLEANUP(1), CmcCode::Ok);
    };
    EXPECT_TRUE(WaitFor([&] { return host.Received() == "bye" && !host.HasClient(); }));
}

} // namespace
} // namespace korva::test
