/*
 * Works out the size, depth and palette of a bitmap and allocates it. The palettes are built at
 * compile time and reached through one table of layouts, so that the header and the palette of a
 * kind agree. TPCBUILDBMI checks its arguments, has HeaderFor fill in the header, and appends the
 * palette. Its block has no room for the pixels, whose size the header tells.
 */
#include "imaging/reader/bitmap.h"

#include "include/tpc_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <span>

namespace korva {
namespace {

constexpr std::array<std::uint8_t, 5> kRedAndBlueLevels{0, 63, 127, 191, 255};
constexpr std::array<std::uint8_t, 9> kGreenLevels{0, 31, 63, 95, 127, 159, 191, 223, 255};

constexpr RgbQuad Gray(std::size_t level)
{
    const auto byte = static_cast<std::uint8_t>(level);
    return {byte, byte, byte, 0};
}

struct Palettes {
    // A set bit is black, as in the rows that Mosaic paints.
    std::array<RgbQuad, 2> bilevel{Gray(255), Gray(0)};
    std::array<RgbQuad, 16> gray16{};
    std::array<RgbQuad, 256> gray256{};
    std::array<RgbQuad, 225> cube{};
};

constexpr Palettes BuildTpcPalettes()
{
    Palettes palettes;
    const std::size_t step = palettes.gray256.size() / palettes.gray16.size();
    // Each entry takes the top of its sixteenth of the gray range: index 1 gives 2 * 16 - 1 = 31
    // and index 15 gives 255. Index 0 would give 15, so it is left out and stays black.
    for (std::size_t index = 1; index < palettes.gray16.size(); ++index)
        palettes.gray16[index] = Gray((index + 1) * step - 1);
    for (std::size_t index = 0; index < palettes.gray256.size(); ++index)
        palettes.gray256[index] = Gray(index);

    // Blue changes fastest, so a colour has the index 45 * red + 5 * green + blue, counted in
    // levels. The last one, with levels 4, 8 and 4, is 180 + 40 + 4 = 224.
    auto entry = palettes.cube.begin();
    for (const std::uint8_t red : kRedAndBlueLevels) {
        for (const std::uint8_t green : kGreenLevels) {
            for (const std::uint8_t blue : kRedAndBlueLevels)
                *entry++ = {blue, green, red, 0};
        }
    }
    return palettes;
}

constexpr Palettes kPalettes = BuildTpcPalettes();

struct KindLayout {
    TpcDibKind kind;
    std::uint16_t bitCount;
    std::span<const RgbQuad> palette;
};

constexpr KindLayout kLayouts[] = {
    {TpcDibKind::Bilevel, 1, kPalettes.bilevel},
    {TpcDibKind::Gray16, 4, kPalettes.gray16},
    {TpcDibKind::Gray256, 8, kPalettes.gray256},
    {TpcDibKind::ColorCube, 8, kPalettes.cube},
    {TpcDibKind::TrueColor, 24, {}},
};

const KindLayout* LayoutOf(TpcDibKind kind)
{
    for (const KindLayout& layout : kLayouts) {
        if (layout.kind == kind)
            return &layout;
    }
    return nullptr;
}

} // namespace

Bitmap NewBitmap(std::size_t size, const void* start, std::size_t startSize)
{
    // The block must come from the C heap, because FreeBitmap releases it with std::free.
    Bitmap bitmap(static_cast<BitmapInfoHeader*>(std::calloc(size, 1)));
    if (bitmap)
        std::memcpy(bitmap.get(), start, startSize);
    return bitmap;
}

int TPCReducedSize(int first, int last, TpcReduction reduction)
{
    // An unreduced row starts on a whole byte, so column 13 moves back to 8.
    if (!Reduces(reduction))
        first -= first % CHAR_BIT;
    return ReducedColumn(last, reduction) - ReducedColumn(first, reduction) + 1;
}

int TPCReducedRows(int first, int last, TpcReduction reduction)
{
    return ReducedRow(last, reduction) - ReducedRow(first, reduction) + 1;
}

BitmapInfoHeader HeaderFor(int width, int height, TpcDibKind kind, TpcReduction reduction)
{
    const KindLayout& layout = *LayoutOf(kind);
    BitmapInfoHeader header{
        .biSize = sizeof header,
        .biWidth = TPCReducedSize(0, width - 1, reduction),
        .biHeight = TPCReducedRows(0, height - 1, reduction),
        .biPlanes = 1,
        .biBitCount = layout.bitCount,
        .biClrUsed = static_cast<std::uint32_t>(layout.palette.size()),
    };
    // A reduced box that does not start at the top may straddle one row more.
    header.biSizeImage = RowBytes(header) * (header.biHeight + 1);
    return header;
}

BitmapInfoHeader* TPCBUILDBMI(int width, int height, TpcDibKind kind, TpcReduction reduction)
{
    const KindLayout* layout = LayoutOf(kind);
    // The kind must be checked before HeaderFor is called, which uses the layout without looking
    // for null.
    if (!layout || width < 1 || width > kMaxImageSide || height < 1 || height > kMaxImageSide)
        return nullptr;
    const BitmapInfoHeader header = HeaderFor(width, height, kind, reduction);
    Bitmap bitmap = NewBitmap(BitsOffset(header), &header, sizeof header);
    if (bitmap)
        std::ranges::copy(layout->palette, reinterpret_cast<RgbQuad*>(bitmap.get() + 1));
    return bitmap.release();
}

} // namespace korva
