// JPEGCODE: the entries of the JPEG codec. None reads or writes anything, so such an image loads as a
// zero-filled bitmap.
#pragma once

#include "include/export.h"
#include "include/tpc_codec.h"

namespace korva {

KORVA_EXPORT TpcCodecEntry TPC_JPEG_GRAY_8_COMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_GRAY_8_DECOMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_COLOR_16_COMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_COLOR_16_DECOMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_COLOR_24_COMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_COLOR_24_DECOMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_COMPRESS;
KORVA_EXPORT TpcCodecEntry TPC_JPEG_DECOMPRESS;

} // namespace korva
