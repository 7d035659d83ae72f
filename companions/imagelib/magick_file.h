// The formats that GraphicsMagick reads and writes for us. It is always told the coder, and has no others.
#pragma once

#include "companions/imagelib/bitmap.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

enum class Coder { Bmp, Pcx, Dcx, Pict, Cals, Xbm, Xpm, Xwd, Sun, Jpeg };

// Gives the first page, at the least depth that holds its colour table.
std::optional<Bitmap> ReadWithMagick(const QByteArray& file, Coder coder);
std::optional<QByteArray> WriteWithMagick(const Bitmap& bitmap, Coder coder);

} // namespace korva::imagelib
