// PICREAD: reads the host's image files (TPC files) into packed bitmaps. Paths are DOS paths, and every
// bitmap that is returned comes from calloc and is the caller's to free.
#pragma once

#include "include/export.h"
#include "include/packed_bitmap.h"
#include "include/tpc_codec.h"

#include <cstdint>

namespace korva {

inline constexpr char kImageFileLibrary[] = "PICREAD.DLL";

enum class TpcDibKind : std::int16_t {
    None = 0, // of a file: not supported; in a request: the file's own kind
    Bilevel = 1,
    Gray16 = 2,
    Gray256 = 3,
    ColorCube = 4,
    TrueColor = 5,
};

struct TpcFileInfo {
    std::int16_t width;
    std::int16_t height;
    std::int16_t samplesPerPixel;
    std::int16_t bitsPerSample;
    TpcCompression compression;
    TpcDibKind kind;
};

enum class ImageFileType : int {
    Unreadable = 0,
    NotRecognised = 1,
    WindowsBitmap = 2,
    TpcUncompressed = 10,
    TpcCompressed = 15,
    TpcLossless = 16,
    FirstLibraryFormat = 20, // plus the image library's format number
    LastLibraryFormat = 37,
};

// The arguments of TPCDECOMPRESSFTOM. Each pair is one 32-bit word, its low half first.
struct TpcRendering {
    TpcReduction reduction;
    TpcDibKind kind;
};

struct TpcOrigin {
    std::int16_t y;
    std::int16_t x;
};

struct TpcExtent {
    std::int16_t height;
    std::int16_t width;
};

struct TpcFlags {
    std::int16_t input; // no stream has a use for any
    std::int16_t bottomUp;
};

// 0, or -1 for a file that cannot be read, is no TPC file, is too large or has an unsupported depth.
KORVA_EXPORT int TPCGETFILEINFO(const char* path, TpcFileInfo* info);

KORVA_EXPORT ImageFileType GETIMAGEFILETYPE(const char* path);

// Null on failure. The box is cut to the image, and a 1-bit box starts at the byte boundary at or before x.
// A file that is no TPC file is loaded whole and as it is.
KORVA_EXPORT BitmapInfoHeader* LOADFILEDIBEX(const char* path, TpcDibKind kind, TpcReduction reduction, int x,
                                             int y, int width, int height, int flags);

// A header and its colour table without rows; null for an unknown kind or an impossible size.
KORVA_EXPORT BitmapInfoHeader* TPCBUILDBMI(int width, int height, TpcDibKind kind, TpcReduction reduction);

// Bottom-up rows fill the biSizeImage bytes of the bitmap that TPCBUILDBMI describes for this extent.
// Top-down rows follow each other without padding.
KORVA_EXPORT TpcResult TPCDECOMPRESSFTOM(const char* path, std::uint8_t* rows, TpcRendering rendering,
                                         TpcOrigin origin, TpcExtent extent, TpcFlags flags);

} // namespace korva
