/*
 * Binds two image libraries at run time and passes calls on to them. A wrapper names a member of
 * AccuSoftEntries or ImageFileEntries; the type of that member tells Call which library is meant,
 * and Call has Load bind it on first use before it goes through the pointer. The two bound sets
 * are the only state kept here. They last until a Free function empties them, after which the next
 * call loads the library again.
 */
#include "app/images/image_libraries.h"

#include "app/support/programs.h"

#include <QImage>

namespace korva {
namespace {

// Stands in for the result of an entry that could not be called. Call casts it to the entry's own
// result type, so it can reach callers as an ImageError, an int or a TpcResult.
constexpr int kUnbound = -5;

struct AccuSoftEntries {
    static constexpr const char* kFileName = kImageLibrary;

    // Has to stay the first member: Load initializes the struct with the module alone, which
    // leaves the pointers after it null until Bind fills them.
    Module module;
    // decltype takes the signature from the library's header without evaluating the name, so these
    // members create no link-time need for the function.
    decltype(&IMG_delete_bitmap) deleteBitmap;
    decltype(&IMG_decompress_bitmap) decompressBitmap;
    decltype(&IMG_create_handle) createHandle;
    decltype(&IMG_rotate_bitmap) rotateBitmap;
    decltype(&IMG_bitmap_info) bitmapInfo;
    decltype(&IMG_bitmap_palette) bitmapPalette;
    decltype(&IMG_display_bitmap) displayBitmap;
    decltype(&IMG_set_croprect) setCroprect;
    decltype(&IMG_save_bitmap) saveBitmap;
    decltype(&IMG_print_bitmap) printBitmap;
    decltype(&IMGLOW_get_raster) getRaster;
    decltype(&IMGLOW_autocolor) autocolor;
    decltype(&IMG_dib_to_ddb) dibToDdb;
    decltype(&IMG_display_ddb_effect) displayDdbEffect;
    decltype(&IMGLOW_set_wipedelay) setWipedelay;
    decltype(&IMG_promote_8) promote8;
    decltype(&IMG_promote_24) promote24;

    // Stops at the first entry that is missing and leaves the later pointers null. A new entry
    // needs both a member above and a line here, or Call would go through a null pointer.
    bool Bind()
    {
        return module.Bind(deleteBitmap, "IMG_delete_bitmap") &&
               module.Bind(decompressBitmap, "IMG_decompress_bitmap") &&
               module.Bind(createHandle, "IMG_create_handle") &&
               module.Bind(rotateBitmap, "IMG_rotate_bitmap") && module.Bind(bitmapInfo, "IMG_bitmap_info") &&
               module.Bind(bitmapPalette, "IMG_bitmap_palette") &&
               module.Bind(displayBitmap, "IMG_display_bitmap") &&
               module.Bind(setCroprect, "IMG_set_croprect") && module.Bind(saveBitmap, "IMG_save_bitmap") &&
               module.Bind(printBitmap, "IMG_print_bitmap") && module.Bind(getRaster, "IMGLOW_get_raster") &&
               module.Bind(autocolor, "IMGLOW_autocolor") && module.Bind(dibToDdb, "IMG_dib_to_ddb") &&
               module.Bind(displayDdbEffect, "IMG_display_ddb_effect") &&
               module.Bind(setWipedelay, "IMGLOW_set_wipedelay") && module.Bind(promote8, "IMG_promote_8") &&
               module.Bind(promote24, "IMG_promote_24");
    }
};

struct ImageFileEntries {
    static constexpr const char* kFileName = kImageFileLibrary;

    Module module;
    decltype(&TPCGETFILEINFO) getFileInfo;
    decltype(&LOADFILEDIBEX) loadFile;
    decltype(&TPCDECOMPRESSFTOM) decompress;

    bool Bind()
    {
        return module.Bind(getFileInfo, "TPCGetFileInfo") && module.Bind(loadFile, "LoadFileDIBEx") &&
               module.Bind(decompress, "TPCDecompressFToM");
    }
};

template <typename Entries>
Entries bound{};

template <typename Entries>
bool Load()
{
    if (bound<Entries>.module)
        return true;
    // Bound in a local first, so that only a complete set ever reaches bound. After a failure
    // bound is still empty, and the next call tries again.
    Entries entries{LoadLibraryWithMessage(Entries::kFileName, "Image")};
    if (!entries.module || !entries.Bind())
        return false;
    bound<Entries> = std::move(entries);
    return true;
}

// The parameter types are deduced from the entry alone, because type_identity_t keeps the
// arguments out of deduction. That lets a caller pass a braced list or any value that converts.
template <typename Entries, typename Result, typename... Parameters>
Result Call(Result (*Entries::*entry)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    if (Load<Entries>())
        return (bound<Entries>.*entry)(arguments...);
    // The branch is chosen at compile time because a static_cast from int to a pointer would not
    // compile.
    if constexpr (std::is_pointer_v<Result>)
        return nullptr;
    else
        return static_cast<Result>(kUnbound);
}

// Arguments are taken by value, so a braced list cannot pass through here as it can through Call.
ImageError CallForStatus(auto entry, auto... arguments)
{
    return static_cast<ImageError>(Call(entry, arguments...));
}

} // namespace

bool LoadAccuSoftLibrary()
{
    return Load<AccuSoftEntries>();
}

bool LoadImageFileLibrary()
{
    return Load<ImageFileEntries>();
}

void FreeAccuSoftLibrary()
{
    // Module and pointers are replaced together, so no pointer is left that leads into the freed
    // library.
    bound<AccuSoftEntries> = {};
}

void FreeImageFileLibrary()
{
    bound<ImageFileEntries> = {};
}

ImageHandle ImgDecompressBitmap(const QString& path)
{
    // qUtf8Printable points into a temporary that lives until the end of this full expression, so
    // the text is good for the length of the call and no longer.
    return Call(&AccuSoftEntries::decompressBitmap, qUtf8Printable(path));
}

ImageHandle ImgCreateHandle(const BitmapInfoHeader& bitmap)
{
    return Call(&AccuSoftEntries::createHandle, &bitmap);
}

ImageError ImgDeleteBitmap(ImageHandle image)
{
    return CallForStatus(&AccuSoftEntries::deleteBitmap, image);
}

const BitmapInfoHeader* ImgBitmapInfo(ImageHandle image)
{
    // The header tells all three as well.
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    return Call(&AccuSoftEntries::bitmapInfo, image, &width, &height, &bitsPerPixel);
}

ImageError ImgLowGetRaster(ImageHandle image, std::span<std::uint8_t> buffer, int row)
{
    return CallForStatus(&AccuSoftEntries::getRaster, image, buffer.data(), row,
                         static_cast<int>(buffer.size()));
}

ImageError ImgRotateBitmap(ImageHandle image, int hundredthsOfDegree)
{
    return CallForStatus(&AccuSoftEntries::rotateBitmap, image, hundredthsOfDegree);
}

ImageError ImgPromote8(ImageHandle image)
{
    return CallForStatus(&AccuSoftEntries::promote8, image);
}

ImageError ImgPromote24(ImageHandle image)
{
    return CallForStatus(&AccuSoftEntries::promote24, image);
}

ImageError ImgSaveBitmap(ImageHandle image, const QString& path, ImageFormat format)
{
    return CallForStatus(&AccuSoftEntries::saveBitmap, image, qUtf8Printable(path), static_cast<int>(format));
}

ImageError ImgLowAutocolor(bool on)
{
    return CallForStatus(&AccuSoftEntries::autocolor, on);
}

ImageError ImgBitmapPalette(ImageHandle image, QPainter& painter)
{
    return CallForStatus(&AccuSoftEntries::bitmapPalette, image, &painter);
}

ImageError ImgDisplayBitmap(ImageHandle image, QPainter& painter, const QRect& target)
{
    return CallForStatus(&AccuSoftEntries::displayBitmap, image, &painter, target.x(), target.y(),
                         target.width(), target.height());
}

ImageError ImgPrintBitmap(ImageHandle image, QPainter& painter, const QRect& target)
{
    return CallForStatus(&AccuSoftEntries::printBitmap, image, &painter, target.x(), target.y(),
                         target.width(), target.height());
}

QImage ImgDibToDdb(ImageHandle image, QSize size)
{
    // The library hands over a heap QImage, which the unique_ptr deletes on return. The copy given
    // to the caller shares the pixels by reference count, so they outlive that object.
    const std::unique_ptr<QImage> bitmap(
        Call(&AccuSoftEntries::dibToDdb, image, size.width(), size.height()));
    return bitmap ? *bitmap : QImage();
}

ImageError ImgDisplayDdbEffect(const QImage& bitmap, QPainter& painter, QPoint corner, int effect)
{
    return CallForStatus(&AccuSoftEntries::displayDdbEffect, &bitmap, &painter, corner.x(), corner.y(),
                         effect);
}

ImageError ImgLowSetWipedelay(int delay)
{
    return CallForStatus(&AccuSoftEntries::setWipedelay, delay);
}

int TpcGetFileInfo(const QString& path, TpcFileInfo& info)
{
    return Call(&ImageFileEntries::getFileInfo, qUtf8Printable(path), &info);
}

PackedBitmap TpcLoadFileDIBEx(const QString& path, TpcDibKind kind, TpcReduction reduction, const QRect& box)
{
    constexpr int kNoFlags = 0;
    // The block becomes the caller's and is released with free, not delete.
    return PackedBitmap(Call(&ImageFileEntries::loadFile, qUtf8Printable(path), kind, reduction, box.x(),
                             box.y(), box.width(), box.height(), kNoFlags));
}

TpcResult TpcTryDecoding(const QString& path)
{
    // A row of a bitmap is padded to a multiple of 32 bits, so even a single one-bit pixel needs
    // four bytes.
    std::uint8_t paddedRow[sizeof(std::uint32_t)];
    return Call(&ImageFileEntries::decompress, qUtf8Printable(path), paddedRow,
                {TpcReduction::FullSize, TpcDibKind::Bilevel}, {}, {.height = 1, .width = 1},
                {.bottomUp = true});
}

} // namespace korva
