// The packed bitmap in which decoded images pass between libraries: one block that holds the header, the
// colour table and the rows, bottom row first, each padded to a multiple of four bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korva {

struct RgbQuad {
    std::uint8_t rgbBlue;
    std::uint8_t rgbGreen;
    std::uint8_t rgbRed;
    std::uint8_t rgbReserved;
};

struct BitmapInfoHeader {
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight;
    std::uint16_t biPlanes;
    std::uint16_t biBitCount; // 1, 4, 8 or 24
    std::uint32_t biCompression;
    std::uint32_t biSizeImage;
    std::int32_t biXPelsPerMeter;
    std::int32_t biYPelsPerMeter;
    std::uint32_t biClrUsed;
    std::uint32_t biClrImportant;
};

inline std::size_t RowBytes(const BitmapInfoHeader& bitmap)
{
    return (static_cast<std::size_t>(bitmap.biWidth) * bitmap.biBitCount + 31) / 32 * 4;
}

inline std::size_t ColorCount(const BitmapInfoHeader& bitmap)
{
    if (bitmap.biClrUsed != 0)
        return bitmap.biClrUsed;
    return bitmap.biBitCount <= 8 ? std::size_t{1} << bitmap.biBitCount : 0;
}

// From the start of the header.
inline std::size_t BitsOffset(const BitmapInfoHeader& bitmap)
{
    return sizeof bitmap + ColorCount(bitmap) * sizeof(RgbQuad);
}

inline std::size_t PackedSize(const BitmapInfoHeader& bitmap)
{
    return BitsOffset(bitmap) + RowBytes(bitmap) * static_cast<std::size_t>(bitmap.biHeight);
}

} // namespace korva
