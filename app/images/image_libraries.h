// Loads the two image libraries on demand. The image code calls them only through these wrappers.
//
// A wrapper whose library cannot be bound gives -5, or null.
#pragma once

#include "include/image_library.h"
#include "include/picread.h"

#include <QRect>
#include <QString>

#include <cstdlib>
#include <memory>
#include <span>

namespace korva {

// A library that is missing is reported in a box; one that lacks an entry is just not used.
bool LoadAccuSoftLibrary();
bool LoadImageFileLibrary();
void FreeAccuSoftLibrary();
void FreeImageFileLibrary();

ImageHandle ImgDecompressBitmap(const QString& path);
ImageHandle ImgCreateHandle(const BitmapInfoHeader& bitmap);
ImageError ImgDeleteBitmap(ImageHandle image);
const BitmapInfoHeader* ImgBitmapInfo(ImageHandle image);
ImageError ImgLowGetRaster(ImageHandle image, std::span<std::uint8_t> buffer, int row);
ImageError ImgRotateBitmap(ImageHandle image, int hundredthsOfDegree);
ImageError ImgPromote8(ImageHandle image);
ImageError ImgPromote24(ImageHandle image);
ImageError ImgSaveBitmap(ImageHandle image, const QString& path, ImageFormat format);

ImageError ImgLowAutocolor(bool on);
ImageError ImgBitmapPalette(ImageHandle image, QPainter& painter);
ImageError ImgDisplayBitmap(ImageHandle image, QPainter& painter, const QRect& target);
ImageError ImgPrintBitmap(ImageHandle image, QPainter& painter, const QRect& target);
// A null image on failure.
QImage ImgDibToDdb(ImageHandle image, QSize size);
ImageError ImgDisplayDdbEffect(const QImage& bitmap, QPainter& painter, QPoint corner, int effect);
ImageError ImgLowSetWipedelay(int delay);

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using PackedBitmap = std::unique_ptr<BitmapInfoHeader, FreeBlock>;

int TpcGetFileInfo(const QString& path, TpcFileInfo& info);
PackedBitmap TpcLoadFileDIBEx(const QString& path, TpcDibKind kind, TpcReduction reduction, const QRect& box);
// Decodes the first pixel of a bilevel file, for the result that a missing bitmap does not tell.
TpcResult TpcTryDecoding(const QString& path);

} // namespace korva
