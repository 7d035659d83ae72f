// The formats in which images can be saved.
#pragma once

#include "include/image_library.h"

#include <QStringList>

namespace korva {

// The values are flags, not bit counts: kDepth8 is 4. Each takes a bit of its own, so that a
// format's depths can be joined with | and tested with &.
enum DepthMask { kDepth1 = 1, kDepth4 = 2, kDepth8 = 4, kDepth24 = 8 };
inline constexpr int kAnyDepth = kDepth1 | kDepth4 | kDepth8 | kDepth24;

struct SaveFormat {
    enum class Size { Compressed, Large };

    const char* name;
    ImageFormat id;
    // Has no dot. Several rows share TIF, so an extension alone does not identify a format.
    const char* extension;
    // A union of DepthMask flags. WPG, for one, has 1 | 2 | 4 = 7, which lacks kDepth24.
    int depths;
    Size size = Size::Compressed;
};

// The image preferences store a position in this table.
inline constexpr SaveFormat ImageFormatTable[] = {
    {"TIFF - G4 Fax", ImageFormat::TiffGroup4, "TIF", kDepth1},
    {"TIFF - Huffman", ImageFormat::TiffHuffman, "TIF", kDepth1},
    {"TIFF - G3 Fax", ImageFormat::TiffGroup3, "TIF", kDepth1},
    {"TIFF - Uncompressed", ImageFormat::TiffUncompressed, "TIF", kAnyDepth, SaveFormat::Size::Large},
    {"TIFF - Packed", ImageFormat::TiffPacked, "TIF", kDepth1},
    {"BMP", ImageFormat::Bmp, "BMP", kAnyDepth, SaveFormat::Size::Large},
    {"PCX", ImageFormat::Pcx, "PCX", kAnyDepth},
    {"WPG - WordPerfect", ImageFormat::Wpg, "WPG", kDepth1 | kDepth4 | kDepth8},
    {"WMF - Metafile", ImageFormat::Wmf, "WMF", kAnyDepth, SaveFormat::Size::Large},
    {"DCX", ImageFormat::Dcx, "DCX", kAnyDepth},
    {"PCT - Picture", ImageFormat::Pict, "PCT", kAnyDepth},
    {"CALS - G4 Fax", ImageFormat::Cals, "CAL", kDepth1},
    {"XBM - Xbitmap", ImageFormat::Xbm, "XBM", kDepth1, SaveFormat::Size::Large},
    {"XPM - Pixmap", ImageFormat::Xpm, "XPM", kDepth8, SaveFormat::Size::Large},
    {"XWD", ImageFormat::Xwd, "XWD", kAnyDepth, SaveFormat::Size::Large},
    {"RAS - Sun Raster", ImageFormat::SunRaster, "RAS", kDepth1 | kDepth8 | kDepth24,
     SaveFormat::Size::Large},
    {"PSD - Photoshop", ImageFormat::Psd, "PSD", kDepth1 | kDepth8 | kDepth24, SaveFormat::Size::Large},
    {"JPG - JPEG", ImageFormat::Jpeg, "JPG", kDepth8 | kDepth24},
};

// Holds every depth, so it takes a color image that the chosen format cannot.
inline constexpr const SaveFormat& kFallbackFormat = ImageFormatTable[6];
// The fallback is picked by its index, so a row added or removed before PCX stops the build here
// instead of quietly changing the format.
static_assert(kFallbackFormat.id == ImageFormat::Pcx);

// The names come in table order, so an index into this list is also a position in
// ImageFormatTable, the number that the preferences store.
inline QStringList FormatNames()
{
    QStringList names;
    for (const SaveFormat& format : ImageFormatTable)
        names << format.name;
    return names;
}

} // namespace korva
