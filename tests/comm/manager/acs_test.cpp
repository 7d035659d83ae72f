// The ACS handler, against a server that speaks the other side of its dialogue.
#include "tests/comm/fakes/acs_server.h"
#include "tests/comm/manager/manager_test.h"

#include <QRegularExpression>

namespace korva::test {
namespace {

using testing::ElementsAre;

constexpr char kRequestEnd[] = "10 04 04 0B 00 50 0A 0C 04 14 00 FF 04 15 00 FF 03 17 00";

QByteArray Hex(const QByteArray& digits)
{
    return QByteArray::fromHex(digits);
}

class Acs : public Manager {
protected:
    CmcCode Call(const char* target = "LINE3") { return Open(ConnectionType::IbmAcs, "acs1", target); }

    AcsServer server_;
};

TEST_F(Acs, EveryMessageOfASessionIsExact)
{
    ASSERT_EQ(Call(), CmcCode::Ok);
    EXPECT_EQ(server_.request, Hex("00 23 EF 01 03 01 03 09 02 07 0E 4C 49 4E 45 33") + Hex(kRequestEnd));
    EXPECT_TRUE(QRegularExpression("^CHC[0-9A-F]{12}\x01$").match(server_.clientName).hasMatch());

    const QByteArray data(300, 'a');
    EXPECT_EQ(CMCSEND(1, data, data.size()), CmcCode::Ok);
    EXPECT_EQ(CMCBREAK(1, 0), CmcCode::Ok);
    EXPECT_EQ(CMCCLOSE(1), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([&] { return server_.messages.size() == 4; }));
    EXPECT_THAT(server_.messages, ElementsAre(Hex("00 0A EF 05 06 06 31 30 30 30"), Hex("01 30 EF 0B") + data,
                                              Hex("00 09 EF 0D 05 1E 03 1C 10"), Hex("00 04 EF 0E")));

    SetField(open_.PhoneNumber, "123");
    open_.Baud = BaudRate::B9600;
    open_.StopBits = StopBits::One;
    ASSERT_EQ(Call(""), CmcCode::Ok);
    EXPECT_EQ(server_.request, Hex("00 34 EF 01 03 01 03  07 02 05 0F 31 32 33"
                                   "13 03 04 09 00 10 0B 0A 03 11 08 03 12 40 03 13 80 02 19") +
                                   Hex(kRequestEnd));
}

TEST_F(Acs, SplitFramesAreWholeAndErrorsRaisedOnce)
{
    init_.ReceiveSize = 64;
    ASSERT_EQ(Call(), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([] { return events_.contains("status 7"); }));
    events_.clear();
    // The second piece looks like the message that ends the line.
    const QByteArray data = QByteArray(60, 'a') + Hex("0007 EF0E 030500") + QByteArray(200, 'b');
    server_.Send(data);
    ASSERT_TRUE(WaitFor([&] { return events_.join() == data; }));

    events_.clear();
    server_.SendMessage(Hex("0009 EF0D 051E031C 21"));
    server_.Send("next");
    ASSERT_TRUE(WaitFor([] { return events_.contains("next"); }));
    ChcLineStatus status = 0;
    EXPECT_EQ(CMCLINE_STATUS(1, &status), CmcCode::Ok);
    EXPECT_EQ(status, CHC_CTS | CHC_DSR);

    server_.Send("last words");
    server_.Disconnect();
    ASSERT_TRUE(WaitFor([] { return events_.contains("status 0"); }));
    EXPECT_THAT(events_, ElementsAre("status 11", "next", "last words", "status 0"));
}

TEST_F(Acs, APromisedCallIsWaitedForAndAServerThatVanishesIsALostLine)
{
    server_.datagrams = {Hex("00 02"), Hex("00 04 EF 09")};
    ASSERT_EQ(Call(), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([] { return events_.endsWith("status 7"); }));
    server_.Crash();
    ASSERT_TRUE(WaitFor([] { return events_.endsWith("status 0"); }));
    EXPECT_EQ(CMCSEND(1, "a", 1), CmcCode::TransportFailed);
    EXPECT_EQ(Fault(), "59 CHCsend -1");
}

TEST_F(Acs, AMessageWithoutItsFieldsStillCounts)
{
    server_.greeting = Hex("0004 EF04");
    ASSERT_EQ(Call(), CmcCode::Ok);
    ASSERT_TRUE(WaitFor([] { return events_.contains("status 7"); }));
    events_.clear();
    for (const char* noSignals : {"", "0003 EF", "0004 EF0D", "0008 EF0D 051E031C"})
        server_.SendMessage(Hex(noSignals));
    server_.Send("on");
    server_.SendMessage(Hex("0004 EF0E"));
    ASSERT_TRUE(WaitFor([] { return events_.contains("status 0"); }));
    EXPECT_THAT(events_, ElementsAre("on", "status 0"));
}

TEST_F(Acs, EachWayOfSayingNoHasItsCode)
{
    for (const char* noLine : {"0007 EF03 030501", "0004 EF03", "0004 EF0E"}) {
        server_.lineResult = Hex(noLine);
        EXPECT_EQ(Call(), CmcCode::TransportFailed) << noLine;
        EXPECT_EQ(Fault(), "59 post_handler -22") << noLine;
    }

    server_.callsBack = false;
    server_.datagrams = {Hex("00 04 EF 0F")};
    EXPECT_EQ(Call(), CmcCode::ServerRefused);
    EXPECT_EQ(Fault(), "53 NCB.RCV.DG 0");
    server_.datagrams = {Hex("00 04 EF 77")};
    EXPECT_EQ(Call(), CmcCode::ServerError);
    EXPECT_EQ(Fault(), "59 NCB.RCV.DG 0");

    EXPECT_EQ(Open(ConnectionType::IbmAcs, "NOBODY"), CmcCode::NoCallBack);
    EXPECT_EQ(Fault(), "54 NCB.LISTEN 20");
}

} // namespace
} // namespace korva::test
