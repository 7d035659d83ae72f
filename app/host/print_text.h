// Collects the text between ESC P and the next end marker.
#pragma once

#include "app/host/char_buf.h"

namespace korva {

class PrintTextCollector {
public:
    // TooLong: the text itself is longer than the buffer's limit. It is lost, and so is the rest of the block
    // that showed it, after which the stream is screen text again.
    enum class Marker { Piece, Document, TooLong };

    struct Ending {
        Marker marker;
        QByteArray text; // seven-bit, and empty when too long
    };

    // Each end marker is this long.
    static constexpr qsizetype kMarkerLength = 7;

    // Takes bytes from the front of `data`, up to and including the earliest marker, which may have begun in
    // an earlier block. Nothing until there is one. Whether a text is taken does not depend on how its bytes
    // were cut into blocks.
    std::optional<Ending> Collect(QByteArrayView& data);

private:
    // Room for the longest text and its marker, and never more.
    CCharBuf text_{CCharBuf::kLimit + kMarkerLength};
};

} // namespace korva
