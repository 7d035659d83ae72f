// The image library: holds decoded images behind handles, and shows, turns, prints and saves them.
// Unless noted, a result is 0 for success and an ImageError for failure. Paths are DOS paths.
#pragma once

#include "include/export.h"
#include "include/packed_bitmap.h"

class QImage;
class QPainter;

namespace korva {

inline constexpr char kImageLibrary[] = "ACCUIFGL.DLL";

// 0 or more for a live image.
using ImageHandle = int;
inline constexpr ImageHandle kNoImage = -1;

enum class ImageError {
    None = 0,
    LowMemory = -1,
    FileNotFound = -2,
    Corrupt = -3,
    BadArgument = -5,
    CannotCreate = -6,
    NotAnImage = -7,
    DiskFull = -9,
    DepthNotStorable = -21,
};

// The numbers that IMG_save_bitmap takes and IMGLOW_GET_FILETYPE gives.
enum class ImageFormat {
    TiffUncompressed = 0,
    Bmp = 1,
    Pcx = 2,
    Wpg = 5,
    Wmf = 6,
    TiffHuffman = 7,
    TiffGroup3 = 8,
    TiffGroup4 = 10,
    Dcx = 11,
    Jpeg = 13,
    Pict = 15,
    TiffPacked = 16,
    Cals = 18,
    Xbm = 20,
    Xpm = 35,
    Xwd = 36,
    SunRaster = 37,
    Psd = 41,
};

// These two give a handle, or a negative code. The library keeps its own copy of the bitmap.
KORVA_EXPORT ImageHandle IMG_decompress_bitmap(const char* path);
KORVA_EXPORT ImageHandle IMG_create_handle(const BitmapInfoHeader* bitmap);
KORVA_EXPORT int IMG_delete_bitmap(ImageHandle image);

// The image's own packed bitmap, valid until the image changes or goes; null for a bad handle.
KORVA_EXPORT const BitmapInfoHeader* IMG_bitmap_info(ImageHandle image, int* width, int* height,
                                                     int* bitsPerPixel);
// Row 0 is the top row. Copies no more than the length, or than the row holds.
KORVA_EXPORT int IMGLOW_get_raster(ImageHandle image, std::uint8_t* buffer, int row, int length);

// Clockwise, by 9000, 18000 or 27000 hundredths of a degree. The crop becomes the whole image again.
KORVA_EXPORT int IMG_rotate_bitmap(ImageHandle image, int angle);
KORVA_EXPORT int IMG_promote_8(ImageHandle image);
KORVA_EXPORT int IMG_promote_24(ImageHandle image);

// The part that later display and print calls use, in pixels of the present orientation. What lies
// outside the image is left out of it.
KORVA_EXPORT int IMG_set_croprect(ImageHandle image, int left, int top, int width, int height);
KORVA_EXPORT int IMG_bitmap_palette(ImageHandle image, QPainter* painter);
// Computes only what the painter's device and clip show, so the rectangle may be far larger than they are.
KORVA_EXPORT int IMG_display_bitmap(ImageHandle image, QPainter* painter, int x, int y, int width,
                                    int height);
// Hands every pixel to the printer, without loss, and leaves the scaling to it.
KORVA_EXPORT int IMG_print_bitmap(ImageHandle image, QPainter* painter, int x, int y, int width, int height);
KORVA_EXPORT int IMGLOW_autocolor(int on);

// The whole image scaled to that many device pixels, which the caller deletes; null on failure.
KORVA_EXPORT QImage* IMG_dib_to_ddb(ImageHandle image, int width, int height);
KORVA_EXPORT int IMG_display_ddb_effect(const QImage* bitmap, QPainter* painter, int x, int y, int effect);
KORVA_EXPORT int IMGLOW_set_wipedelay(int delay);

// Saves the whole image. A save that fails leaves an existing file as it was.
KORVA_EXPORT int IMG_save_bitmap(ImageHandle image, const char* path, int format);
// The format number of a file, judged by its content; negative when it is none of ours.
KORVA_EXPORT int IMGLOW_GET_FILETYPE(const char* path);

} // namespace korva
