// The image library: holds decoded images behind handles, and shows, turns, prints and saves them.
// Unless noted, a result is 0 for success and negative for failure. Paths are DOS paths.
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

// These two give a handle, or a negative code. The library keeps its own copy of the bitmap.
KORVA_EXPORT ImageHandle IMG_decompress_bitmap(const char* path);
KORVA_EXPORT ImageHandle IMG_create_handle(const BitmapInfoHeader* bitmap);
KORVA_EXPORT int IMG_delete_bitmap(ImageHandle image);

// The image's own packed bitmap, valid until the image changes or goes; null for a bad handle.
KORVA_EXPORT const BitmapInfoHeader* IMG_bitmap_info(ImageHandle image, int* width, int* height,
                                                     int* bitsPerPixel);
// Row 0 is the top row.
KORVA_EXPORT int IMGLOW_get_raster(ImageHandle image, std::uint8_t* buffer, int row, int length);

// Clockwise, by 9000, 18000 or 27000 hundredths of a degree.
KORVA_EXPORT int IMG_rotate_bitmap(ImageHandle image, int angle);
KORVA_EXPORT int IMG_promote_8(ImageHandle image);
KORVA_EXPORT int IMG_promote_24(ImageHandle image);

// The part that later display and print calls use, in pixels of the present orientation.
KORVA_EXPORT int IMG_set_croprect(ImageHandle image, int left, int top, int width, int height);
KORVA_EXPORT int IMG_bitmap_palette(ImageHandle image, QPainter* painter);
KORVA_EXPORT int IMG_display_bitmap(ImageHandle image, QPainter* painter, int x, int y, int width,
                                    int height);
KORVA_EXPORT int IMG_print_bitmap(ImageHandle image, QPainter* painter, int x, int y, int width, int height);
KORVA_EXPORT int IMGLOW_autocolor(int on);

// The whole image scaled for the screen, which the caller deletes; null on failure.
KORVA_EXPORT QImage* IMG_dib_to_ddb(ImageHandle image, int width, int height);
KORVA_EXPORT int IMG_display_ddb_effect(const QImage* bitmap, QPainter* painter, int x, int y, int effect);
KORVA_EXPORT int IMGLOW_set_wipedelay(int delay);

KORVA_EXPORT int IMG_save_bitmap(ImageHandle image, const char* path, int format);
// The format number of a file, judged by its content; negative when it is none of ours.
KORVA_EXPORT int IMGLOW_GET_FILETYPE(const char* path);

} // namespace korva
