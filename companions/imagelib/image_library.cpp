/*
 * Implements the image calls on top of handles. A handle is a key into one map, which owns each
 * bitmap together with its crop rectangle; images enter through Hold(), from a file or from
 * memory, and stay until IMG_delete_bitmap(). Calls that make a handle return an error code in its
 * place when they fail. Rotating and promoting replace the held bitmap, which ends the life of
 * header pointers given out before.
 */
#include "include/image_library.h"

#include "companions/imagelib/drawing.h"
#include "companions/imagelib/formats.h"
#include "companions/imagelib/scaling.h"
#include "platform/drives.h"
#include "platform/files.h"

#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <map>

namespace korva {
namespace {

using namespace imagelib;

struct HeldImage {
    Bitmap bitmap;
    // Never empty and never beyond the bitmap. It limits what is displayed and printed, not what
    // is saved.
    QRect crop;
};

// Entries of a std::map stay in place when others come and go, so a pointer from Find() outlives
// such changes.
std::map<ImageHandle, HeldImage> images;
// Handles are not used again, so a stale one cannot reach another image.
ImageHandle nextHandle = 0;

int Code(ImageError error)
{
    return static_cast<int>(error);
}

int Check(bool holds, ImageError otherwise = ImageError::BadArgument)
{
    return Code(holds ? ImageError::None : otherwise);
}

HeldImage* Find(ImageHandle image)
{
    const auto found = images.find(image);
    return found != images.end() ? &found->second : nullptr;
}

ImageHandle Hold(std::optional<Bitmap> bitmap)
{
    if (!bitmap)
        return Code(ImageError::Corrupt);
    // Taken before the move below, which leaves the old bitmap without the block that holds its
    // size.
    const QRect whole = bitmap->Rect();
    images.emplace(nextHandle, HeldImage{std::move(*bitmap), whole});
    return nextHandle++;
}

bool IsActive(const QPainter* painter)
{
    return painter && painter->isActive();
}

int Promote(ImageHandle image, int depth)
{
    HeldImage* held = Find(image);
    if (!held || held->bitmap.Depth() > depth)
        return Code(ImageError::BadArgument);
    auto promoted = held->bitmap.Promoted(depth);
    if (promoted)
        held->bitmap = std::move(*promoted);
    return Check(promoted.has_value(), ImageError::LowMemory);
}

int Draw(decltype(Display) draw, ImageHandle image, QPainter* painter, const QRectF& target)
{
    const HeldImage* held = Find(image);
    if (!held || !IsActive(painter) || target.width() < 0 || target.height() < 0)
        return Code(ImageError::BadArgument);
    // An empty target counts as drawn and must not reach Display(), which divides by its sides.
    return Check(target.isEmpty() || draw(held->bitmap, held->crop, *painter, target), ImageError::LowMemory);
}

// Unlike ReplaceFile, this tells a full disk from a file that cannot be made.
ImageError Store(const QString& dosPath, const QByteArray& contents)
{
    QSaveFile file(ToNativePath(dosPath));
    // A failed open() is judged by errno, so a value left by an earlier call must not be mistaken
    // for its own.
    errno = 0;
    if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly))
        return errno == ENOSPC || errno == EDQUOT ? ImageError::DiskFull : ImageError::CannotCreate;
    // Flushing here makes a failed write show up as a full disk. Left to commit(), it would be
    // reported as a file that cannot be created.
    if (file.write(contents) != contents.size() || !file.flush())
        return ImageError::DiskFull;
    return file.commit() ? ImageError::None : ImageError::CannotCreate;
}

// Gives the result of `use`, or the reason why the file is no image of ours.
int WithImageFile(const char* path, int (*use)(const FileFormat&, const QByteArray&))
{
    const std::optional<QByteArray> file = ReadFile(QString::fromUtf8(path));
    if (!file)
        return Code(ImageError::FileNotFound);
    const FileFormat* format = RecognizeFormat(*file);
    return format ? use(*format, *file) : Code(ImageError::NotAnImage);
}

} // namespace

ImageHandle IMG_decompress_bitmap(const char* path)
{
    return WithImageFile(
        path, [](const FileFormat& format, const QByteArray& file) { return Hold(format.read(file)); });
}

int IMGLOW_GET_FILETYPE(const char* path)
{
    return WithImageFile(
        path, [](const FileFormat& format, const QByteArray&) { return static_cast<int>(format.number); });
}

int IMG_save_bitmap(ImageHandle image, const char* path, int format)
{
    const HeldImage* held = Find(image);
    const FileFormat* fileFormat = FindFormat(ImageFormat{format});
    if (!held || !fileFormat)
        return Code(ImageError::BadArgument);
    // Nothing is converted on the way: a bilevel image has to go through IMG_promote_8() before it
    // can be saved as JPEG, which stores 8 and 24 bits.
    if (!fileFormat->Stores(held->bitmap.Depth()))
        return Code(ImageError::DepthNotStorable);
    const std::optional<QByteArray> contents = fileFormat->write(held->bitmap);
    return Code(contents ? Store(QString::fromUtf8(path), *contents) : ImageError::CannotCreate);
}

ImageHandle IMG_create_handle(const BitmapInfoHeader* bitmap)
{
    if (!bitmap || bitmap->biWidth <= 0 || bitmap->biHeight <= 0 || bitmap->biBitCount > kTrueColorDepth)
        return Code(ImageError::BadArgument);
    // The pointer comes without a length, so the header decides how much is read and the caller
    // must have that much memory behind it. A size above 512 MiB is cut to that, and FromPacked()
    // then refuses the bitmap because its header asks for more.
    const auto size =
        static_cast<qsizetype>(std::min<std::size_t>(PackedSize(*bitmap), 2 * Bitmap::kMostBytes));
    return Hold(Bitmap::FromPacked({reinterpret_cast<const char*>(bitmap), size}));
}

int IMG_delete_bitmap(ImageHandle image)
{
    return Check(images.erase(image) != 0);
}

const BitmapInfoHeader* IMG_bitmap_info(ImageHandle image, int* width, int* height, int* bitsPerPixel)
{
    const HeldImage* held = Find(image);
    if (!held)
        return nullptr;
    *width = held->bitmap.Width();
    *height = held->bitmap.Height();
    *bitsPerPixel = held->bitmap.Depth();
    // Points into the held block, so it is valid until this image is deleted, rotated or promoted.
    return &held->bitmap.Header();
}

int IMGLOW_get_raster(ImageHandle image, std::uint8_t* buffer, int row, int length)
{
    const HeldImage* held = Find(image);
    if (!held || !buffer || row < 0 || row >= held->bitmap.Height() || length < 0)
        return Code(ImageError::BadArgument);
    // A request longer than the row gets the row with its padding, and the rest of the buffer is
    // left alone.
    std::copy_n(held->bitmap.Row(row), std::min<std::size_t>(length, RowBytes(held->bitmap.Header())),
                buffer);
    return Code(ImageError::None);
}

int IMG_rotate_bitmap(ImageHandle image, int angle)
{
    constexpr int kQuarterTurn = 9000;
    HeldImage* held = Find(image);
    if (!held || angle < 0 || angle >= 4 * kQuarterTurn || angle % kQuarterTurn != 0)
        return Code(ImageError::BadArgument);
    // Angles are in hundredths of a degree, so 27000 gives three clockwise quarters. A crop set
    // earlier is dropped, as the sides may have changed places.
    held->bitmap = held->bitmap.Turned(angle / kQuarterTurn);
    held->crop = held->bitmap.Rect();
    return Code(ImageError::None);
}

int IMG_promote_8(ImageHandle image)
{
    return Promote(image, 8);
}

int IMG_promote_24(ImageHandle image)
{
    return Promote(image, kTrueColorDepth);
}

int IMG_set_croprect(ImageHandle image, int left, int top, int width, int height)
{
    HeldImage* held = Find(image);
    if (!held || width <= 0 || height <= 0)
        return Code(ImageError::BadArgument);
    // In floating point, where the far edges cannot overflow.
    const QRect crop = (QRectF(left, top, width, height) & held->bitmap.Rect()).toRect();
    // On an image 100 wide, a left of -10 and a width of 50 leave 0 to 40. A rectangle wholly
    // outside is refused, and the earlier crop stays.
    if (!crop.isEmpty())
        held->crop = crop;
    return Check(!crop.isEmpty());
}

int IMG_display_bitmap(ImageHandle image, QPainter* painter, int x, int y, int width, int height)
{
    return Draw(Display, image, painter, QRectF(x, y, width, height));
}

int IMG_print_bitmap(ImageHandle image, QPainter* painter, int x, int y, int width, int height)
{
    return Draw(Print, image, painter, QRectF(x, y, width, height));
}

QImage* IMG_dib_to_ddb(ImageHandle image, int width, int height)
{
    const HeldImage* held = Find(image);
    if (!held)
        return nullptr;
    const QSize size(width, height);
    // Takes the whole bitmap, not the crop. The caller owns the returned image and must delete it.
    const QImage scaled =
        size.isEmpty() ? QImage() : Scale(held->bitmap, held->bitmap.Rect(), size, {{}, size});
    return scaled.isNull() ? nullptr : new QImage(scaled);
}

// Qt paints in true colour, so there is no palette to realise and no colour to reduce.

int IMG_bitmap_palette(ImageHandle image, QPainter* painter)
{
    return Check(Find(image) && IsActive(painter));
}

int IMGLOW_autocolor(int /*on*/)
{
    return Code(ImageError::None);
}

// A window shows its painting only once it is finished, so every effect is a cut, whatever the delay.

int IMG_display_ddb_effect(const QImage* bitmap, QPainter* painter, int x, int y, int /*effect*/)
{
    if (!bitmap || !IsActive(painter))
        return Code(ImageError::BadArgument);
    painter->drawImage(x, y, *bitmap);
    return Code(ImageError::None);
}

int IMGLOW_set_wipedelay(int delay)
{
    // The delay is checked but not kept.
    return Check(delay >= 0);
}

} // namespace korva
