// PCX files, and DCX files of such pages, with a colour table that counts for bilevel pages too.
//
// Readers differ on a bilevel page: some follow its colour table, and others take a set bit for black, or for
// white, whatever the table says. GraphicsMagick ignores the table, and writes one that need not fit the
// bits. We follow the table, and write set bits for black, which is what ImageMagick takes them for.
#pragma once

#include "companions/imagelib/bitmap.h"
#include "companions/imagelib/magick_file.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

std::optional<Bitmap> ReadPcx(const QByteArray& file, Coder coder);
std::optional<QByteArray> WritePcx(const Bitmap& bitmap, Coder coder);

} // namespace korva::imagelib
