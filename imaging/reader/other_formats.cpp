/*
 * Loads pictures that are no TPC files into packed bitmaps, with header, palette and rows in one
 * block. A plain Windows bitmap is taken apart here from the file's bytes, while the image library
 * decodes for the other loader, its functions bound by name on each call. The probe adds an offset
 * to the library's format number to get an ImageFileType, and the check of what the library loads
 * subtracts it again, so the two must change together.
 */
#include "imaging/reader/other_formats.h"

#include "include/image_library.h"
#include "include/tpc_file.h"
#include "platform/files.h"
#include "platform/module.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace korva {
namespace {

constexpr std::size_t kBitsOffsetField = 10;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint16_t kBitCounts[] = {1, 4, 8, 24};
constexpr std::size_t kMaxColors = 256;

// In the image library's numbering.
constexpr int kBitmapFormat = 1;
constexpr int kFormatsNotLoaded[] = {4, 9};

// The size test turns away the older, shorter header, which has no compression field, and the
// height test a top-down bitmap, whose height is negative. Bounded sides keep the row sizes
// computed in LoadBitmapFile small.
bool IsPlainBitmap(const BitmapInfoHeader& header)
{
    return header.biSize >= sizeof header && header.biCompression == 0 &&
           std::ranges::count(kBitCounts, header.biBitCount) != 0 && header.biWidth > 0 &&
           header.biWidth <= kMaxImageSide && header.biHeight > 0 && header.biHeight <= kMaxImageSide &&
           ColorCount(header) <= kMaxColors;
}

} // namespace

Bitmap LoadBitmapFile(const char* path)
{
    const QByteArray file = ReadFile(path).value_or(QByteArray());
    const std::size_t fileSize = file.size();
    BitmapInfoHeader header;
    if (fileSize < kFileHeaderSize + sizeof header)
        return nullptr;
    std::memcpy(&header, file.data() + kFileHeaderSize, sizeof header);
    if (!IsPlainBitmap(header))
        return nullptr;

    // The palette follows the header at its stated size, which may exceed the structure, whereas
    // the rows start where the file header says, so a gap may lie between them.
    const std::size_t paletteOffset = kFileHeaderSize + header.biSize;
    const std::size_t paletteSize = ColorCount(header) * sizeof(RgbQuad);
    const std::size_t rowsOffset = qFromLittleEndian<std::uint32_t>(file.data() + kBitsOffsetField);
    const std::size_t rowsSize = RowBytes(header) * header.biHeight;
    if (paletteOffset + paletteSize > fileSize || rowsOffset + rowsSize > fileSize)
        return nullptr;

    // Drops any header extension, so that in the copy the palette comes straight after the
    // structure and the rows straight after the palette.
    header.biSize = sizeof header;
    header.biSizeImage = rowsSize;
    Bitmap bitmap = NewBitmap(PackedSize(header), &header, sizeof header);
    if (bitmap) {
        auto* palette = reinterpret_cast<char*>(bitmap.get() + 1);
        std::memcpy(palette, file.data() + paletteOffset, paletteSize);
        std::memcpy(palette + paletteSize, file.data() + rowsOffset, rowsSize);
    }
    return bitmap;
}

ImageFileType ProbeWithImageLibrary(const char* path)
{
    const Module library(kImageLibrary);
    decltype(IMGLOW_GET_FILETYPE)* probe = nullptr;
    if (!library.Bind(probe, "IMGLOW_GET_FILETYPE"))
        return ImageFileType::NotRecognised;

    const int format = probe(path);
    if (format == kBitmapFormat)
        return ImageFileType::WindowsBitmap;
    const ImageFileType type{static_cast<int>(ImageFileType::FirstLibraryFormat) + format};
    return format >= 0 && type <= ImageFileType::LastLibraryFormat ? type : ImageFileType::NotRecognised;
}

bool IsLoadedByImageLibrary(ImageFileType type)
{
    const int format = static_cast<int>(type) - static_cast<int>(ImageFileType::FirstLibraryFormat);
    return format >= 0 && std::ranges::count(kFormatsNotLoaded, format) == 0;
}

Bitmap LoadWithImageLibrary(const char* path)
{
    const Module library(kImageLibrary);
    decltype(IMG_decompress_bitmap)* decompress = nullptr;
    decltype(IMG_bitmap_info)* bitmapOf = nullptr;
    decltype(IMG_delete_bitmap)* release = nullptr;
    if (!library.Bind(decompress, "IMG_decompress_bitmap") || !library.Bind(bitmapOf, "IMG_bitmap_info") ||
        !library.Bind(release, "IMG_delete_bitmap"))
        return nullptr;

    const ImageHandle image = decompress(path);
    if (image < 0)
        return nullptr;
    int width = 0;
    int height = 0;
    int bits = 0;
    const BitmapInfoHeader* bitmap = bitmapOf(image, &width, &height, &bits);
    // Copied before the release, which is due even when no bitmap came back, since the handle is
    // open by now.
    Bitmap copy = bitmap ? NewBitmap(PackedSize(*bitmap), bitmap, PackedSize(*bitmap)) : nullptr;
    release(image);
    return copy;
}

} // namespace korva
