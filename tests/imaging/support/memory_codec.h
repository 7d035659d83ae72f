// Runs BILVCODE from bytes to bytes, with no file between.
#pragma once

#include "include/bilvcode.h"

#include <QBuffer>

namespace korva::test {

// The members may be changed before Decode().
struct MemoryCodec {
    explicit MemoryCodec(const QByteArray& stream);

    TpcResult Decode(TpcDepthIndex depth = TpcDepthIndex::Bits1);

    QBuffer source;
    QByteArray rows;
    TpcStreamOps input;
    TpcStreamOps output;
    TpcTileCallback callback{};
    TpcDecodeContext box{};
    TpcGroupRecord group{};
};

} // namespace korva::test
