// TIFF files, through libtiff, of which the first page is read.
#pragma once

#include "companions/imagelib/bitmap.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

// The values of the Compression tag.
enum class TiffCompression : std::uint16_t {
    None = 1,
    Huffman = 2,
    Group3 = 3,
    Group4 = 4,
    PackBits = 32773
};

bool IsTiff(const QByteArray& file, TiffCompression compression);
std::optional<Bitmap> ReadTiff(const QByteArray& file);
std::optional<QByteArray> WriteTiff(const Bitmap& bitmap, TiffCompression compression);

} // namespace korva::imagelib
