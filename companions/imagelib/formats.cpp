/*
 * Chooses the functions that read and write an image file. One table pairs each format number with
 * the depths it stores, a check of the file's contents and the two functions. Both lookups walk it
 * from the top and give the first entry that fits, so the order of the table decides when two
 * checks accept the same file.
 */
#include "companions/imagelib/formats.h"

#include "companions/imagelib/magick_file.h"
#include "companions/imagelib/pcx_file.h"
#include "companions/imagelib/psd_file.h"
#include "companions/imagelib/tiff_file.h"
#include "companions/imagelib/wmf_file.h"
#include "companions/imagelib/wpg_file.h"

#include <QRegularExpression>

#include <algorithm>
#include <string_view>

namespace korva::imagelib {
namespace {

using namespace std::string_view_literals;

// Depths are combined as bits: k1Bit | k8Bits | k24Bits is 0x1000102. Shifted right by 4 it is
// even, so Stores(4) is false.
constexpr std::uint32_t k1Bit = 1 << 1;
constexpr std::uint32_t k4Bits = 1 << 4;
constexpr std::uint32_t k8Bits = 1 << 8;
constexpr std::uint32_t k24Bits = 1 << kTrueColorDepth;
constexpr std::uint32_t kEveryDepth = k1Bit | k4Bits | k8Bits | k24Bits;

bool HasAt(const QByteArray& file, qsizetype offset, std::string_view signature)
{
    // The length is tested first because sliced() must not start past the end.
    return file.size() >= offset && QByteArrayView(file).sliced(offset).startsWith(signature);
}

bool IsBmp(const QByteArray& file)
{
    return file.startsWith("BM");
}

bool IsPcx(const QByteArray& file)
{
    constexpr qsizetype kHeaderSize = 128;
    constexpr uchar kLastVersion = 5;
    constexpr uchar kLastEncoding = 1;
    // The length test comes first so that bytes 1 and 2 exist, and it asks for at least one byte
    // after the header.
    return file.size() > kHeaderSize && file.startsWith('\x0A') && uchar(file[1]) <= kLastVersion &&
           uchar(file[2]) <= kLastEncoding;
}

bool IsDcx(const QByteArray& file)
{
    return file.startsWith("\xB1\x68\xDE\x3A");
}

bool IsPict(const QByteArray& file)
{
    constexpr qsizetype kVersionOffset = 522;
    // The first signature begins with a zero byte. Without the sv suffix it would end there, be
    // empty and match any file that is long enough.
    return HasAt(file, kVersionOffset, "\x00\x11\x02\xFF"sv) || HasAt(file, kVersionOffset, "\x11\x01");
}

bool IsCals(const QByteArray& file)
{
    return file.startsWith("srcdocid:") || file.startsWith("version: MIL-STD-1840") ||
           file.startsWith("rorient:");
}

bool IsXbm(const QByteArray& file)
{
    constexpr qsizetype kHeadSize = 1024;
    // Accepts leading C comments and then a line such as #define logo_width 16. The possessive *+
    // does not give back what it has matched, so one comment cannot be stretched to the end of a
    // later one, over the code between them. An opening comment that fills the first 1024 bytes
    // hides the definition.
    static const QRegularExpression start(R"(\A\s*(/\*.*?\*/\s*)*+#define\s+\S*width\s)",
                                          QRegularExpression::DotMatchesEverythingOption);
    return start.match(QString::fromLatin1(file.left(kHeadSize))).hasMatch();
}

bool IsXpm(const QByteArray& file)
{
    return file.startsWith("/* XPM */");
}

bool IsXwd(const QByteArray& file)
{
    constexpr qsizetype kVersionOffset = 4;
    return HasAt(file, 0, "\0\0"sv) && HasAt(file, kVersionOffset, "\0\0\0\7"sv);
}

bool IsSunRaster(const QByteArray& file)
{
    return file.startsWith("\x59\xA6\x6A\x95");
}

bool IsJpeg(const QByteArray& file)
{
    return file.startsWith("\xFF\xD8\xFF");
}

// The compression is a template argument because the table holds plain function pointers, and a
// lambda converts to one only when it captures nothing.
template <TiffCompression compression>
constexpr FileFormat Tiff(ImageFormat number, std::uint32_t depths)
{
    return {number, depths, [](const QByteArray& file) { return IsTiff(file, compression); }, ReadTiff,
            [](const Bitmap& bitmap) { return WriteTiff(bitmap, compression); }};
}

// A format with functions of its own names them in place of the defaults. PCX and DCX share one
// pair, which gets the coder to tell them apart.
template <Coder coder, auto read = ReadWithMagick, auto write = WriteWithMagick>
constexpr FileFormat Magick(ImageFormat number, std::uint32_t depths, bool (*matches)(const QByteArray&))
{
    return {number, depths, matches, [](const QByteArray& file) { return read(file, coder); },
            [](const Bitmap& bitmap) { return write(bitmap, coder); }};
}

// PICT comes last: its mark lies so far into the file that another format's data can look like it.
constexpr FileFormat kFormats[] = {
    Tiff<TiffCompression::Group4>(ImageFormat::TiffGroup4, k1Bit),
    Tiff<TiffCompression::Huffman>(ImageFormat::TiffHuffman, k1Bit),
    Tiff<TiffCompression::Group3>(ImageFormat::TiffGroup3, k1Bit),
    Tiff<TiffCompression::None>(ImageFormat::TiffUncompressed, kEveryDepth),
    Tiff<TiffCompression::PackBits>(ImageFormat::TiffPacked, k1Bit),
    {ImageFormat::Wpg, k1Bit | k4Bits | k8Bits, IsWpg, ReadWpg, WriteWpg},
    {ImageFormat::Wmf, kEveryDepth, IsWmf, ReadWmf, WriteWmf},
    {ImageFormat::Psd, k1Bit | k8Bits | k24Bits, IsPsd, ReadPsd, WritePsd},
    Magick<Coder::Bmp>(ImageFormat::Bmp, kEveryDepth, IsBmp),
    Magick<Coder::Pcx, ReadPcx, WritePcx>(ImageFormat::Pcx, kEveryDepth, IsPcx),
    Magick<Coder::Dcx, ReadPcx, WritePcx>(ImageFormat::Dcx, kEveryDepth, IsDcx),
    Magick<Coder::Cals>(ImageFormat::Cals, k1Bit, IsCals),
    Magick<Coder::Xpm>(ImageFormat::Xpm, k8Bits, IsXpm),
    Magick<Coder::Xbm>(ImageFormat::Xbm, k1Bit, IsXbm),
    Magick<Coder::Xwd>(ImageFormat::Xwd, kEveryDepth, IsXwd),
    Magick<Coder::Sun>(ImageFormat::SunRaster, k1Bit | k8Bits | k24Bits, IsSunRaster),
    Magick<Coder::Jpeg>(ImageFormat::Jpeg, k8Bits | k24Bits, IsJpeg),
    Magick<Coder::Pict>(ImageFormat::Pict, kEveryDepth, IsPict),
};

template <typename Predicate>
const FileFormat* FirstFormat(Predicate predicate)
{
    // The result points into the static table, so it stays valid and is not the caller's to free.
    const FileFormat* format = std::ranges::find_if(kFormats, predicate);
    return format != std::end(kFormats) ? format : nullptr;
}

} // namespace

const FileFormat* FindFormat(ImageFormat number)
{
    return FirstFormat([&](const FileFormat& format) { return format.number == number; });
}

const FileFormat* RecognizeFormat(const QByteArray& file)
{
    return FirstFormat([&](const FileFormat& format) { return format.matches(file); });
}

} // namespace korva::imagelib
