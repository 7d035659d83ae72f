// Collects the text between ESC P and the next end marker.
#pragma once

#include "app/host/char_buf.h"

namespace korva {

class PrintTextCollector {
public:
    enum class Marker { Piece, Document };

    struct Ending {
        Marker marker;
        QByteArray text; // seven-bit
        bool overflowed; // the text did not fit and is lost
    };

    // Takes bytes from the front of `data`, up to and including the earliest marker, which may have begun in
    // an earlier block. Nothing until there is one.
    std::optional<Ending> Collect(QByteArrayView& data);

    bool HasOverflowed() const { return overflowed_; }

private:
    CCharBuf text_;
    bool overflowed_ = false;
};

} // namespace korva
