// The two sides of a decoding as a codec library sees them: the file that it reads, and the rows that it
// fills.
#pragma once

#include "include/tpc_codec.h"

#include <QFile>

#include <cstdint>

namespace korva {

// The file is read from where it stands, and must outlive the result.
TpcStreamOps TPCInitReadOps(QFile& file);

// Rows in memory. A write that would leave them is refused.
struct TpcStream {
    std::uint8_t* rows;
    bool bottomUp;
    int rowCount;
    int bytesPerRow; // as the codec writes them
    int stride;      // of a bottom-up bitmap, to which longer rows are cut
    std::int64_t position = 0;

    std::int64_t Size() const { return std::int64_t{rowCount} * bytesPerRow; }
};

TpcStreamOps TPCInitWriteOps(TpcStream& stream);

} // namespace korva
