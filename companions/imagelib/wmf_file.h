// Windows metafiles that hold a single bitmap.
#pragma once

#include "companions/imagelib/bitmap.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

bool IsWmf(const QByteArray& file);
std::optional<Bitmap> ReadWmf(const QByteArray& file);
std::optional<QByteArray> WriteWmf(const Bitmap& bitmap);

} // namespace korva::imagelib
