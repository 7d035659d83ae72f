// Photoshop documents, of which the merged picture is read.
#pragma once

#include "companions/imagelib/bitmap.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

bool IsPsd(const QByteArray& file);
std::optional<Bitmap> ReadPsd(const QByteArray& file);
std::optional<QByteArray> WritePsd(const Bitmap& bitmap);

} // namespace korva::imagelib
