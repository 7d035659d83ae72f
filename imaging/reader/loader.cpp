// Turns an image file into a packed bitmap.
#include "imaging/reader/bitmap.h"
#include "imaging/reader/drivers.h"
#include "imaging/reader/other_formats.h"
#include "imaging/reader/streams.h"
#include "imaging/reader/tiff_file.h"
#include "include/picread.h"

#include <QGuiApplication>
#include <QScreen>

namespace korva {
namespace {

// Without a primary screen the answer is no, so true colour images stay TrueColor.
bool ScreenHasPalette()
{
    constexpr int kPaletteDepth = 8;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() <= kPaletteDepth;
}

// Fills in what the caller left open. Tone images ignore the requested reduction. For bilevel
// images an automatic reduction overrides even a requested kind: they become Gray256, reduced to a
// third for the 200 dpi codes and to a quarter otherwise.
TpcRendering ChooseRendering(const TpcFileInfo& info, TpcDibKind kind, TpcReduction reduction)
{
    if (kind == TpcDibKind::None)
        kind = info.kind == TpcDibKind::TrueColor && ScreenHasPalette() ? TpcDibKind::ColorCube : info.kind;
    if (!IsBilevel(info.compression))
        return {TpcReduction::Automatic, kind};
    if (reduction != TpcReduction::Automatic)
        return {reduction, kind};
    const bool is200Dpi =
        info.compression == TpcCompression::Base200 || info.compression == TpcCompression::Deep200;
    return {is200Dpi ? TpcReduction::Third : TpcReduction::Quarter, TpcDibKind::Gray256};
}

Bitmap TPCLoadFileDIB(const char* path, TpcDibKind kind, TpcReduction reduction, int x, int y, int width,
                      int height, int flags)
{
    TpcFileInfo info;
    if (TPCGETFILEINFO(path, &info) != 0 || info.width == 0 || info.height == 0 || x < 0 || y < 0)
        return nullptr;
    const TpcRendering rendering = ChooseRendering(info, kind, reduction);
    // The bilevel driver would put 1-bit rows into a colour bitmap.
    if (IsBilevel(info.compression) && rendering.kind > TpcDibKind::Gray256)
        return nullptr;

    const TpcDecodeContext box = ClampBox(x, y, width, height, info.width, info.height);
    // This first bitmap ends after the palette and is the model for the second, which has room for
    // the pixels as well. An empty box is turned down here, since TPCBUILDBMI refuses sizes below
    // 1.
    const Bitmap header(TPCBUILDBMI(box.width, box.height, rendering.kind, rendering.reduction));
    if (!header)
        return nullptr;
    const std::size_t headerSize = BitsOffset(*header);
    Bitmap bitmap = NewBitmap(headerSize + header->biSizeImage, header.get(), headerSize);
    if (!bitmap)
        return nullptr;

    // The casts of the box lose nothing, since it lies within an image whose sides are themselves
    // 16-bit numbers.
    const auto word = [](int value) { return static_cast<std::int16_t>(value); };
    const TpcResult result = TPCDECOMPRESSFTOM(
        path, reinterpret_cast<std::uint8_t*>(bitmap.get()) + headerSize, rendering,
        {.y = word(box.y), .x = word(box.x)}, {.height = word(box.height), .width = word(box.width)},
        {.input = word(flags), .bottomUp = true});
    // A local named inside a conditional expression is not moved on its own, hence the std::move.
    return Failed(result) ? nullptr : std::move(bitmap);
}

} // namespace

// The caller owns the result, which is null on failure. Kind, reduction, box and flags count only
// for the compressed and lossless TPC types; the other loaders are given just the path.
BitmapInfoHeader* LOADFILEDIBEX(const char* path, TpcDibKind kind, TpcReduction reduction, int x, int y,
                                int width, int height, int flags)
{
    const ImageFileType type = GETIMAGEFILETYPE(path);
    if (type == ImageFileType::TpcCompressed || type == ImageFileType::TpcLossless)
        return TPCLoadFileDIB(path, kind, reduction, x, y, width, height, flags).release();
    if (type == ImageFileType::WindowsBitmap)
        return LoadBitmapFile(path).release();
    return IsLoadedByImageLibrary(type) ? LoadWithImageLibrary(path).release() : nullptr;
}

TpcResult TPCDECOMPRESSFTOM(const char* path, std::uint8_t* rows, TpcRendering rendering, TpcOrigin origin,
                            TpcExtent extent, TpcFlags flags)
{
    const auto tiff = TIFFOpenFile(path);
    const auto info = tiff ? TIFFReadInfo(*tiff) : std::nullopt;
    // An info implies an open tiff, so the seek can use it. The codec reads from the stream's
    // current position, which must therefore be the start of the strip.
    if (!info || info->TooLarge() || !tiff->file->seek(info->stripOffset))
        return TpcResult::NotTpcFile;
    // To a codec an empty box means the rest of the image, for which the rows have no room.
    if (origin.x < 0 || origin.y < 0 || extent.width < 1 || extent.height < 1 || info->width == 0 ||
        info->height == 0)
        return TpcResult::BadRequest;

    // The request reads through tiff's file, so tiff has to stay in scope until the driver
    // returns.
    const DecodeRequest request{
        TPCInitReadOps(*tiff->file), *info, rows, flags.bottomUp != 0, rendering, origin, extent};
    return IsBilevel(info->compression) ? TPCDecompressBilevel(request) : TPCDecompressContTone(request);
}

} // namespace korva
