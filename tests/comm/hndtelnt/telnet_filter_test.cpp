#include "comm/hndtelnt/telnet_filter.h"

#include "tests/support/testing.h"

namespace korva::test {
namespace {

struct Exchange {
    const char* what;
    const char* received; // all three in hexadecimal
    const char* data;
    const char* replies;
};

constexpr Exchange kExchanges[] = {
    {"a doubled IAC is one data byte", "41 ffff 42 ffff fb", "41 ff 42 ff fb", ""},
    {"the peer may echo, and is told once", "fffb01 fffb01", "", "fffd01"},
    {"we do not echo", "fffd01", "", "fffc01"},
    {"terminal type is refused on both sides", "fffd18 fffb18", "", "fffc18 fffe18"},
    {"an option is withdrawn once", "fffd03 fffe03 fffe03 fffb00 fffc00 fffc00", "",
     "fffb03 fffc03 fffd00 fffe00"},
    {"an option may look like IAC", "fffbff 41", "41", "fffeff"},
    {"two-byte commands vanish", "41 fff9 fff1 fff0 42", "41 42", ""},
    {"IAC before no command is data", "ff41", "ff41", ""},
    {"a subnegotiation ends at its first 240, with or without IAC, and nothing in it is answered",
     "48 fffa18 fffd01 f0 49 fffa18 00 4b fff0 4a", "48 49 4a", ""},
};

TEST(TelnetFilter, GivesTheSameHoweverTheBytesAreCut)
{
    for (const Exchange& exchange : kExchanges) {
        const QByteArray received = QByteArray::fromHex(exchange.received);
        ForEveryCut(received, [&](const QList<QByteArrayView>& pieces) {
            TelnetFilter filter;
            QByteArray data;
            QByteArray replies;
            for (const QByteArrayView piece : pieces) {
                data += filter.Filter(piece);
                replies += filter.TakeReplies();
            }
            EXPECT_EQ(data, QByteArray::fromHex(exchange.data)) << exchange.what << ", cut " << Sizes(pieces);
            EXPECT_EQ(replies, QByteArray::fromHex(exchange.replies))
                << exchange.what << ", cut " << Sizes(pieces);
        });
    }
}

TEST(TelnetFilter, DropsNoReply)
{
    TelnetFilter filter;
    filter.Filter(QByteArray::fromHex("fffd18").repeated(1000));
    EXPECT_EQ(filter.TakeReplies(), QByteArray::fromHex("fffc18").repeated(1000));
}

} // namespace
} // namespace korva::test
