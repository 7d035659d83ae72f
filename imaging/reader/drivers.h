// The two decoder drivers. Each loads a codec library for one decoding, and hands it the file and the rows.
#pragma once

#include "imaging/reader/tiff_file.h"
#include "include/picread.h"

namespace korva {

struct DecodeRequest {
    TpcStreamOps input;
    TpcTiffInfo info;
    std::uint8_t* rows;
    bool bottomUp;
    TpcRendering rendering;
    TpcOrigin origin;
    TpcExtent extent;
};

// The box moved and cut to lie within an image that is not empty.
TpcDecodeContext ClampBox(int x, int y, int width, int height, int imageWidth, int imageHeight);

bool IsBilevel(TpcCompression compression);

TpcResult TPCDecompressBilevel(const DecodeRequest& request);
TpcResult TPCDecompressContTone(const DecodeRequest& request);

} // namespace korva
