// Any bytes as the pieces of an ACS session. Each follows a byte with its length, whose top bit says that the
// message goes on.
#include "comm/hndacs/acs_messages.h"
#include "fuzz/support/fuzzer.h"

#include <vector>

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    constexpr int kContinues = 0x80;
    AcsInbox inbox;
    for (qsizetype at = 0; at < input.size();) {
        const auto lead = static_cast<std::uint8_t>(input[at++]);
        const QByteArray bytes = input.mid(at, lead & ~kContinues);
        // Without a terminator after it, so that reading one byte too far is caught.
        const std::vector<char> piece(bytes.begin(), bytes.end());
        inbox.Accept(piece, lead & kContinues);
        at += bytes.size();
    }
    Require(inbox.QueueCount() <= input.size(), "no data are made up");

    inbox.Accept({}, false);
    const qsizetype before = inbox.QueueCount();
    inbox.Accept(DataFrame(input), false);
    Require(inbox.QueueCount() == before + input.size(), "the next frame arrives whole");
}
