// Pages for the imaging tests and benchmarks, and their ways into and out of files.
#pragma once

#include "include/picread.h"

#include <QImage>

#include <cstdlib>
#include <memory>

namespace korva::test {

inline constexpr char kImagePath[] = "C:\\PAGE.TSC";
inline constexpr QRect kWholeImage(0, 0, 32767, 32767);

using Bitmap = std::unique_ptr<BitmapInfoHeader, decltype(&std::free)>;

// A white page of one bit a pixel, on which index 1 is black.
QImage BlankPage(QSize size);

// Two columns of ten-point text at 300 dots an inch.
QImage TypesetPage(QSize size);

Bitmap Load(const char* path = kImagePath, QRect box = kWholeImage, TpcDibKind kind = TpcDibKind::Bilevel,
            TpcReduction reduction = TpcReduction::FullSize);

// Of a bitmap of 1 or 8 bits, with its colour table; null for none.
QImage ImageOf(const Bitmap& bitmap);

// Both through libtiff alone. The file has one strip.
void WriteGroup4(const char* dosPath, const QImage& page, bool bigEndian = false);
QImage ReadWithLibtiff(const char* dosPath);

} // namespace korva::test
