// Stands between a 1-bit decoder and its output, and writes a smaller image whose grays tell the share of
// ink.
#pragma once

#include "include/tpc_codec.h"

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace korva {

class GrayReducer {
public:
    // The box is first looked at when rows arrive, by which time the decoder has resolved it.
    GrayReducer(const TpcStreamOps& output, const TpcDecodeContext& box, TpcReduction reduction);
    Q_DISABLE_COPY_MOVE(GrayReducer)

    // For the decoder to write to.
    const TpcStreamOps* Ops() const { return &ops_; }

private:
    struct Cell {
        int pixels;
        int black;
    };

    static int Write(void* buffer, int bytesPerRow, int rowCount, void* reducer);
    bool AddRow(const std::uint8_t* row);
    bool WriteCells();

    const TpcStreamOps& output_;
    const TpcDecodeContext& box_;
    TpcReduction reduction_;
    TpcStreamOps ops_{Write, nullptr, nullptr, this};
    int rowsAdded_ = 0;
    std::vector<Cell> cells_;
};

} // namespace korva
