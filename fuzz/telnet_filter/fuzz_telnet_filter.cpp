// Any bytes from a Telnet peer, whole and in pieces whose sizes they give themselves.
#include "comm/hndtelnt/telnet_filter.h"
#include "fuzz/support/fuzzer.h"

void korva::fuzz::TestOneInput(const QByteArray& input)
{
    TelnetFilter whole;
    TelnetFilter cut;
    QByteArray data;
    QByteArray replies;
    for (qsizetype at = 0; at < input.size();) {
        // The low two bits of a piece's first byte give its size, from 1 to 4 bytes: 0xFF starts a
        // piece of 4. At least one byte is taken each time, so the loop ends, and `mid` shortens
        // the last piece.
        const QByteArray piece = input.mid(at, 1 + (input[at] & 3));
        data += cut.Filter(piece);
        replies += cut.TakeReplies();
        at += piece.size();
    }
    Require(data == whole.Filter(input), "the data do not depend on the cuts");
    Require(replies == whole.TakeReplies(), "the replies do not depend on the cuts");
    Require(data.size() + replies.size() <= input.size(), "no more comes out than went in");
    Require(TelnetFilter().Filter(TelnetFilter::Escape(input)) == input, "escaped bytes arrive unchanged");
}
