/*
 * Wraps handles of the image library in an owning object: it decodes a file to a handle, cuts out
 * parts as QImage and saves with a change of depth where needed. One integer carries either a
 * handle or a negative error code, so a failed decode still returns an object that says why. The
 * functions that read or change pixels work on the library's own bitmap through the handle and
 * need a successful decode first. The depth table links the library's bit counts to Qt's layouts
 * and to the promotions that saving may use.
 */
#include "app/images/decoded_image.h"

#include "app/images/image_errors.h"
#include "app/images/image_libraries.h"
#include "app/support/debug_log.h"
#include "platform/text.h"

#include <algorithm>
#include <vector>

namespace korva {
namespace {

struct Depth {
    int bitsPerPixel;
    DepthMask mask;
    QImage::Format layout;
    ImageError (*promoteTo)(ImageHandle) = nullptr;
};

// Ordered from shallow to deep, because Save takes the first entry that fits. Entries without a
// function are never the target of a promotion.
constexpr Depth kDepths[] = {
    {1, kDepth1, QImage::Format_Mono},
    {4, kDepth4, QImage::Format_Indexed8},
    {8, kDepth8, QImage::Format_Indexed8, ImgPromote8},
    {24, kDepth24, QImage::Format_BGR888, ImgPromote24},
};

const Depth& DepthOf(const BitmapInfoHeader& bitmap)
{
    // The bit count must be one of those in kDepths: 1, 4, 8 or 24.
    return *std::ranges::find(kDepths, bitmap.biBitCount, &Depth::bitsPerPixel);
}

DecodedImage Failure(ImageError error)
{
    // The code travels in place of a handle, and Error() casts it back.
    return DecodedImage(static_cast<ImageHandle>(error));
}

bool LacksCodecTables(const QString& path)
{
    using enum TpcResult;
    constexpr TpcResult kTableFaults[] = {LookupMissing, LookupShort,     ModelMissing,
                                          ModelShort,    CodebookMissing, CodebookShort};
    // The count serves as a membership test: one trial decode, compared with each of the six table
    // faults.
    return std::ranges::count(kTableFaults, TpcTryDecoding(path)) != 0;
}

DecodedImage ReadHostFile(const QString& path)
{
    TpcFileInfo info{};
    if (TpcGetFileInfo(path, info) != 0)
        return Failure(ImageError::FileNotFound);
    if (info.width <= 0 || info.height <= 0)
        return Failure(ImageError::Corrupt);
    // The rectangle covers the whole page, which is why the sizes had to be checked as positive
    // first.
    const PackedBitmap bitmap =
        TpcLoadFileDIBEx(path, TpcDibKind::Bilevel, TpcReduction::FullSize, {0, 0, info.width, info.height});
    if (bitmap)
        return DecodedImage(ImgCreateHandle(*bitmap));
    // Reached only when loading failed. The trial decode runs for bilevel files alone; a failure
    // of another kind is reported as low memory.
    const bool needsTables = info.kind == TpcDibKind::Bilevel;
    return Failure(needsTables && LacksCodecTables(path) ? kCodecTablesMissing : ImageError::LowMemory);
}

QList<QRgb> ColorsOf(const BitmapInfoHeader& bitmap)
{
    QList<QRgb> colors;
    // The colours lie directly behind the header in memory, so the argument must be the header
    // inside the library's bitmap, not a copy of it.
    for (const RgbQuad& color : std::span(reinterpret_cast<const RgbQuad*>(&bitmap + 1), ColorCount(bitmap)))
        colors << qRgb(color.rgbRed, color.rgbGreen, color.rgbBlue);
    return colors;
}

// Qt has no layout with two pixels in a byte.
void UnpackNibbles(std::span<const std::uint8_t> row, std::span<std::uint8_t> pixels)
{
    // The high half of a byte is the left pixel: 0x3A gives 3, then 10. The width sets the end, so
    // 5 pixels read 3 bytes and ignore the last low half.
    for (std::size_t x = 0; x < pixels.size(); ++x)
        pixels[x] = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
}

} // namespace

DecodedImage& DecodedImage::operator=(DecodedImage other) noexcept
{
    // The old handle moves into the parameter, whose destructor frees it on return.
    std::swap(handle_, other.handle_);
    return *this;
}

DecodedImage::~DecodedImage()
{
    // An error code or a moved-from object has nothing to free.
    if (*this)
        ImgDeleteBitmap(handle_);
}

DecodedImage DecodedImage::FromHostFile(const QString& path)
{
    DecodedImage image = ReadHostFile(path);
    if (!image)
        NoteForImageDebug(Format("Error Decompressing ZEVI: %s, error_code=%d", path, image.handle_));
    return image;
}

DecodedImage DecodedImage::FromFile(const QString& path)
{
    DecodedImage image(ImgDecompressBitmap(path));
    if (!image)
        NoteForImageDebug(Format("DecompressIt failed for %s, hImage=%d", path, image.handle_));
    return image;
}

QSize DecodedImage::Size() const
{
    const BitmapInfoHeader& bitmap = *ImgBitmapInfo(handle_);
    return {bitmap.biWidth, bitmap.biHeight};
}

bool DecodedImage::Rotate(Rotation turn)
{
    // The library takes the angle in hundredths, hence the factor. No turn succeeds without a
    // call.
    constexpr int kHundredths = 100;
    return turn == Rotation::None ||
           ImgRotateBitmap(handle_, static_cast<int>(turn) * kHundredths) == ImageError::None;
}

DecodedImage DecodedImage::Copy() const
{
    // The result may hold an error code instead of a handle, so callers must test it.
    return DecodedImage(ImgCreateHandle(*ImgBitmapInfo(handle_)));
}

QImage DecodedImage::Part(const QRect& pixels) const
{
    const BitmapInfoHeader& bitmap = *ImgBitmapInfo(handle_);
    const Depth& depth = DepthOf(bitmap);
    // The band has the image's full width but only the rows asked for: a part with top 100 and
    // height 50 reads rows 100 to 149. Columns are cut at the end, since a 1-bit part may begin in
    // the middle of a byte.
    QImage band(bitmap.biWidth, pixels.height(), depth.layout);
    if (band.isNull())
        return {};
    band.setColorTable(ColorsOf(bitmap));

    std::vector<std::uint8_t> row(RowBytes(bitmap));
    for (int y = 0; y < band.height(); ++y) {
        // One unreadable row gives up the whole part, so no half-filled image is returned.
        if (ImgLowGetRaster(handle_, row, pixels.top() + y) != ImageError::None)
            return {};
        if (depth.mask == kDepth4)
            UnpackNibbles(row, std::span(band.scanLine(y), band.width()));
        else
            std::ranges::copy(row, band.scanLine(y));
    }
    return band.copy(pixels.left(), 0, pixels.width(), pixels.height());
}

ImageError DecodedImage::Save(const QString& path, const SaveFormat& format) const
{
    const Depth& own = DepthOf(*ImgBitmapInfo(handle_));
    // The image's own depth needs neither a copy nor a promotion.
    if (format.depths & own.mask)
        return ImgSaveBitmap(handle_, path, format.id);

    for (const Depth& deeper : kDepths) {
        // Comparing masks as numbers relies on a deeper format having the greater mask. An 8-bit
        // image for a format that holds only 24 skips the 8-bit entry and takes the 24-bit one.
        if (!deeper.promoteTo || deeper.mask < own.mask || !(format.depths & deeper.mask))
            continue;
        // Promotion changes the bitmap behind the handle, so it is done on a copy and this image
        // keeps its depth.
        const DecodedImage copy = Copy();
        const ImageError promoted = copy ? deeper.promoteTo(copy.handle_) : copy.Error();
        NoteForImageDebug(Format("Color Depth (%d) unsupported, Tried (%d) to promote to %d-bit. File=%s.",
                                 own.bitsPerPixel, static_cast<int>(promoted), deeper.bitsPerPixel, path));
        // The first suitable depth decides: if its promotion fails, no deeper one is tried.
        return promoted == ImageError::None ? ImgSaveBitmap(copy.handle_, path, format.id) : promoted;
    }
    NoteForImageDebug(
        Format("Can't promote (%d) to a supported color depth. File=%s.", own.bitsPerPixel, path));
    return ImageError::DepthNotStorable;
}

} // namespace korva
