/*
 * Reads and writes TIFF files in memory through libtiff, whose file operations are directed to a
 * QBuffer. ReadTiff takes rows straight into the bitmap where the two layouts agree, and otherwise
 * lets the library convert the picture to true colour. WriteTiff chooses the meaning of the pixels
 * first, sets the tags from it, and then writes rows that suit the same choice. In each function
 * the buffer is declared before the TIFF handle, because closing the handle still uses it.
 */
#include "companions/imagelib/tiff_file.h"

#include <QBuffer>

#include <algorithm>
#include <memory>
#include <tiffio.h>
#include <vector>

namespace korva::imagelib {
namespace {

using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

// This is 257, so 255 becomes 65535 and 18 becomes 4626. The shift by 8 in ReadColors brings back
// exactly the level that was written.
constexpr int kColorMapScale = 0xFFFF / 255;

QBuffer& BufferOf(thandle_t handle)
{
    return *static_cast<QBuffer*>(handle);
}

toff_t Seek(thandle_t handle, toff_t offset, int origin)
{
    QBuffer& buffer = BufferOf(handle);
    // The offset is unsigned, so a step backwards arrives as a huge number and comes out right
    // when the sum wraps round.
    const toff_t position = offset + (origin == SEEK_CUR   ? buffer.pos()
                                      : origin == SEEK_END ? buffer.size()
                                                           : 0);
    // A buffer being written can grow, so a position past its end is allowed there; in reading it
    // is an error.
    const bool reachable = buffer.isWritable() || position <= static_cast<toff_t>(buffer.size());
    return reachable && buffer.seek(static_cast<qint64>(position)) ? position : static_cast<toff_t>(-1);
}

Tiff Open(QBuffer& buffer, QIODevice::OpenMode mode)
{
    // Must come first, as the mode given to libtiff below is taken from the state of the buffer.
    buffer.open(mode);
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    // Returning 1 says that the message has been dealt with, which keeps it from the handlers that
    // the whole process shares.
    const auto silence = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), silence, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), silence, nullptr);
    // A damaged file can claim enormous sizes; the library then fails instead of asking for that
    // much memory at once.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), Bitmap::kMostBytes);

    const auto read = [](thandle_t handle, void* bytes, tmsize_t size) -> tmsize_t {
        return BufferOf(handle).read(static_cast<char*>(bytes), size);
    };
    const auto write = [](thandle_t handle, void* bytes, tmsize_t size) -> tmsize_t {
        return BufferOf(handle).write(static_cast<char*>(bytes), size);
    };
    // The buffer belongs to the caller, who still needs its data, so there is nothing to close.
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t handle) -> toff_t { return BufferOf(handle).size(); };
    return {TIFFClientOpenExt("image", buffer.isWritable() ? "w" : "r", &buffer, read, write, Seek, close,
                              size, nullptr, nullptr, options.get()),
            TIFFClose};
}

Tiff OpenForReading(QBuffer& buffer, const QByteArray& file)
{
    // QBuffer refuses new data while it is open, so this precedes Open.
    buffer.setData(file);
    return Open(buffer, QIODevice::ReadOnly);
}

template <typename Type = std::uint16_t>
Type Field(TIFF* tiff, std::uint32_t tag)
{
    // The library writes through this pointer, so Type must have the width that the tag calls for:
    // 16 bits for most tags here, 32 for the sizes and float for resolutions. A tag with neither a
    // value nor a default leaves zero.
    Type value{};
    TIFFGetFieldDefaulted(tiff, tag, &value);
    return value;
}

std::optional<Bitmap> CreateBitmap(TIFF* tiff, int depth)
{
    return Bitmap::Create(Field<std::uint32_t>(tiff, TIFFTAG_IMAGEWIDTH),
                          Field<std::uint32_t>(tiff, TIFFTAG_IMAGELENGTH), depth);
}

// Whether the rows are laid out as those of a bitmap with a colour table are.
bool HasIndexedRows(TIFF* tiff)
{
    const int depth = Field(tiff, TIFFTAG_BITSPERSAMPLE);
    return (depth == 1 || depth == 4 || depth == 8) && Field(tiff, TIFFTAG_SAMPLESPERPIXEL) == 1 &&
           Field(tiff, TIFFTAG_ORIENTATION) == ORIENTATION_TOPLEFT && !TIFFIsTiled(tiff);
}

void ReadColors(TIFF* tiff, Bitmap& bitmap)
{
    const int photometric = Field(tiff, TIFFTAG_PHOTOMETRIC);
    std::uint16_t *red, *green, *blue;
    // The three arrays belong to libtiff and must not be freed. Their levels have 16 bits, of
    // which the upper eight are kept.
    if (photometric == PHOTOMETRIC_PALETTE && TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) {
        for (int index = 0; index < bitmap.Colors(); ++index)
            bitmap.SetColor(index, qRgb(red[index] >> 8, green[index] >> 8, blue[index] >> 8));
    } else if (photometric == PHOTOMETRIC_MINISWHITE) {
        // Turns over the table that a new bitmap starts with, which therefore has to run from
        // black to white. Files where the lowest value is black keep it as it is.
        for (int index = 0; index < bitmap.Colors(); ++index)
            bitmap.SetColor(index, ~bitmap.Color(index));
    }
}

std::optional<Bitmap> ReadIndexed(TIFF* tiff)
{
    auto bitmap = CreateBitmap(tiff, Field(tiff, TIFFTAG_BITSPERSAMPLE));
    // TIFFReadScanline writes as many bytes as the file's layout asks for, so any other length
    // than that of the bitmap's row is refused.
    if (!bitmap || TIFFScanlineSize(tiff) != bitmap->RowLength())
        return std::nullopt;
    ReadColors(tiff, *bitmap);
    for (int y = 0; y < bitmap->Height(); ++y) {
        // Rows are read from the top down, since compressed ones can be decoded only in order.
        if (TIFFReadScanline(tiff, bitmap->Row(y), y) < 0)
            return std::nullopt;
    }
    return bitmap;
}

std::optional<Bitmap> ReadTrueColor(TIFF* tiff)
{
    auto bitmap = CreateBitmap(tiff, kTrueColorDepth);
    if (!bitmap)
        return std::nullopt;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap->Width()) * bitmap->Height());
    constexpr int kStopOnError = 1;
    // The library sees to tiles, orientation and the various kinds of pixel here. Told to stop on
    // errors, it reports a damaged file as a failure instead of returning part of the picture.
    if (!TIFFReadRGBAImageOriented(tiff, bitmap->Width(), bitmap->Height(), pixels.data(),
                                   ORIENTATION_TOPLEFT, kStopOnError))
        return std::nullopt;
    const std::uint32_t* pixel = pixels.data();
    for (int y = 0; y < bitmap->Height(); ++y) {
        for (int x = 0; x < bitmap->Width(); ++x, ++pixel) {
            // The colours come multiplied by their opacity, so this puts them on white paper.
            const int paper = 255 - TIFFGetA(*pixel);
            // A red of 50 at an opacity of 100 becomes 50 + 155 = 205. No sum passes 255, as a
            // multiplied level is never above its opacity.
            bitmap->SetValue(
                x, y, qRgb(TIFFGetR(*pixel) + paper, TIFFGetG(*pixel) + paper, TIFFGetB(*pixel) + paper));
        }
    }
    return bitmap;
}

QSizeF ReadResolution(TIFF* tiff)
{
    const int unit = Field(tiff, TIFFTAG_RESOLUTIONUNIT);
    // Without a unit the numbers give only the shape of a pixel, so the resolution is left empty,
    // which WriteTags takes as having none.
    if (unit == RESUNIT_NONE)
        return {};
    const double scale = unit == RESUNIT_CENTIMETER ? kCentimetersPerInch : 1;
    return {Field<float>(tiff, TIFFTAG_XRESOLUTION) * scale, Field<float>(tiff, TIFFTAG_YRESOLUTION) * scale};
}

void WriteColors(TIFF* tiff, const Bitmap& bitmap)
{
    std::vector<std::uint16_t> red, green, blue;
    for (int index = 0; index < bitmap.Colors(); ++index) {
        red.push_back(qRed(bitmap.Color(index)) * kColorMapScale);
        green.push_back(qGreen(bitmap.Color(index)) * kColorMapScale);
        blue.push_back(qBlue(bitmap.Color(index)) * kColorMapScale);
    }
    // The library copies the arrays, and reads two to the power of the bits per sample from each.
    // The bits must therefore be set before this call, and the bitmap must have that many colours.
    TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

int Photometric(const Bitmap& bitmap, TiffCompression compression)
{
    if (bitmap.Depth() == kTrueColorDepth)
        return PHOTOMETRIC_RGB;
    // Fax readers know only black ink on white paper.
    const bool isFax = compression != TiffCompression::None && compression != TiffCompression::PackBits;
    // A one-bit picture in two other colours keeps them in a palette, unless the compression is
    // one for fax.
    return isFax || bitmap.IsBlackAndWhite() ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_PALETTE;
}

void WriteTags(TIFF* tiff, const Bitmap& bitmap, TiffCompression compression, int photometric)
{
    const int samples = photometric == PHOTOMETRIC_RGB ? 3 : 1;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, bitmap.Width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, bitmap.Height());
    // The whole picture is one strip.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, bitmap.Height());
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    // True colour counts its bits per channel: 24 / 3 gives 8.
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bitmap.Depth() / samples);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, static_cast<int>(compression));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    if (photometric == PHOTOMETRIC_PALETTE)
        WriteColors(tiff, bitmap);
    if (const QSizeF resolution = bitmap.Resolution(); !resolution.isEmpty()) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, resolution.width());
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, resolution.height());
    }
}

// Gives a copy, so that the red and blue bytes can change places: the bitmap has blue first and
// the file wants red first. The photometric value must be the one given to WriteTags, or the bits
// would contradict the tags.
QByteArray Scanline(const Bitmap& bitmap, int y, int photometric)
{
    if (photometric == PHOTOMETRIC_MINISWHITE)
        return bitmap.InkRow(y);
    QByteArray row = bitmap.RowView(y).toByteArray();
    if (photometric == PHOTOMETRIC_RGB) {
        for (char* pixel = row.data(); pixel != row.end(); pixel += 3)
            std::swap(pixel[0], pixel[2]);
    }
    return row;
}

} // namespace

// Has libtiff open the data and read the tags of the first image, so data that it cannot open is
// simply not a match.
bool IsTiff(const QByteArray& file, TiffCompression compression)
{
    QBuffer buffer;
    const Tiff tiff = OpenForReading(buffer, file);
    return tiff && Field(tiff.get(), TIFFTAG_COMPRESSION) == static_cast<std::uint16_t>(compression);
}

std::optional<Bitmap> ReadTiff(const QByteArray& file)
{
    QBuffer buffer;
    const Tiff tiff = OpenForReading(buffer, file);
    if (!tiff)
        return std::nullopt;
    auto bitmap = HasIndexedRows(tiff.get()) ? ReadIndexed(tiff.get()) : ReadTrueColor(tiff.get());
    if (bitmap)
        bitmap->SetResolution(ReadResolution(tiff.get()));
    return bitmap;
}

std::optional<QByteArray> WriteTiff(const Bitmap& bitmap, TiffCompression compression)
{
    QBuffer buffer;
    const Tiff tiff = Open(buffer, QIODevice::ReadWrite);
    if (!tiff)
        return std::nullopt;
    const int photometric = Photometric(bitmap, compression);
    WriteTags(tiff.get(), bitmap, compression, photometric);
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (TIFFWriteScanline(tiff.get(), Scanline(bitmap, y, photometric).data(), y) < 0)
            return std::nullopt;
    }
    // The buffer is copied before the handle is closed, so the last data and the tags have to be
    // written out now. A failure can also still be reported here.
    if (!TIFFFlush(tiff.get()))
        return std::nullopt;
    return buffer.data();
}

} // namespace korva::imagelib
