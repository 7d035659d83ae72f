// Files that are no TPC files: Windows bitmaps, and whatever the image library reads.
#pragma once

#include "imaging/reader/bitmap.h"
#include "include/picread.h"

#include <QByteArrayView>

namespace korva {

inline constexpr QByteArrayView kBitmapSignature = "BM";

// Null for anything but a complete, uncompressed, bottom-up bitmap of 1, 4, 8 or 24 bits.
Bitmap LoadBitmapFile(const char* path);

ImageFileType ProbeWithImageLibrary(const char* path);

// Whether files of this type are left to the image library.
bool IsLoadedByImageLibrary(ImageFileType type);
Bitmap LoadWithImageLibrary(const char* path);

} // namespace korva
