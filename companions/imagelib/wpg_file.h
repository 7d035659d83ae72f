// WordPerfect graphics of version 1, of which the first bitmap is read.
#pragma once

#include "companions/imagelib/bitmap.h"

#include <QByteArray>

#include <optional>

namespace korva::imagelib {

bool IsWpg(const QByteArray& file);
std::optional<Bitmap> ReadWpg(const QByteArray& file);
std::optional<QByteArray> WriteWpg(const Bitmap& bitmap);

} // namespace korva::imagelib
