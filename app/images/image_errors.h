// Explains in the Messages window why an image could not be shown or saved.
#pragma once

#include "include/image_library.h"

#include <QString>

namespace korva {

// Our own addition to the library's codes: the file is no longer the one that was downloaded or opened.
inline constexpr ImageError kFileModified{-50};
// And another: a table that the host's format is decoded with is missing, or cut short.
inline constexpr ImageError kCodecTablesMissing{-30};

enum class ErrorContext { Show, Save };

// Some of the messages name the image, and others its file.
void ReportImageError(ErrorContext context, ImageError error, const QString& name, const QString& path);

} // namespace korva
