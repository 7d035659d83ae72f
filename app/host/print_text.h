// Collects the text between ESC P and the next end marker.
#pragma once

#include "app/host/char_buf.h"

namespace korva {

class PrintTextCollector {
public:
    // TooLong: the text ran past the buffer's limit before its marker came. It is lost, and so is the rest of
    // its block, after which the stream is screen text again.
    enum class Marker { Piece, Document, TooLong };

    struct Ending {
        Marker marker;
        QByteArray text; // seven-bit, and empty when too long
    };

    // Takes bytes from the front of `data`, up to and including the earliest marker, which may have begun in
    // an earlier block. Nothing until there is one.
    std::optional<Ending> Collect(QByteArrayView& data);

private:
    CCharBuf text_;
};

} // namespace korva
