// The shapes of the bitmaps that PICREAD makes, and their memory.
#pragma once

#include "include/picread.h"

#include <cstdlib>
#include <memory>

namespace korva {

struct FreeBitmap {
    void operator()(BitmapInfoHeader* bitmap) const { std::free(bitmap); }
};

using Bitmap = std::unique_ptr<BitmapInfoHeader, FreeBitmap>;

// A zero-filled block that begins with a copy of the given bytes; null when memory runs out.
Bitmap NewBitmap(std::size_t size, const void* start, std::size_t startSize);

// The pixels and rows that a decoder writes for the columns or rows from first to last. Unreduced columns
// count from the byte boundary at or before the first.
int TPCReducedSize(int first, int last, TpcReduction reduction);
int TPCReducedRows(int first, int last, TpcReduction reduction);

// Only for the kinds from Bilevel to TrueColor.
BitmapInfoHeader HeaderFor(int width, int height, TpcDibKind kind, TpcReduction reduction);

} // namespace korva
