/*
 * Saves images in the various formats and checks that the library and independent programs read
 * the same pixels back, and that the library reads what ImageMagick writes. The tests share one
 * path, kPath, so a step reads whatever the last write there left. The table kLosslessFormats
 * drives the round trip and the truncation test, while JPEG is allowed a bounded loss.
 * IMG_decompress_bitmap() returns a handle or an error code in the same number, so its result is
 * compared directly with ImageError values. The rest covers resolution, foreign files, failed
 * saves and side effects on the process.
 */
#include "platform/drives.h"
#include "tests/companions/imagelib/pictures.h"
#include "tests/support/testing.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

namespace korva::test {
namespace {

// Without an extension, so that only the content can tell the format.
constexpr char kPath[] = "C:\\SAVED";

struct Format {
    const char* name;
    ImageFormat number;
    QString coder; // ImageMagick's
    // A depth that is not listed must be refused with DepthNotStorable. The last one is used by
    // the truncation test, so the list cannot be empty.
    QList<int> depths;
    QMap<int, int> deepened = {}; // the depths that come back as a greater one
};

const Format kLosslessFormats[] = {
    {"Group4", ImageFormat::TiffGroup4, "tiff", {1}},
    {"Huffman", ImageFormat::TiffHuffman, "tiff", {1}},
    {"Group3", ImageFormat::TiffGroup3, "tiff", {1}},
    {"Uncompressed", ImageFormat::TiffUncompressed, "tiff", {1, 4, 8, 24}},
    {"Packed", ImageFormat::TiffPacked, "tiff", {1}},
    {"Bmp", ImageFormat::Bmp, "bmp", {1, 4, 8, 24}},
    {"Pcx", ImageFormat::Pcx, "pcx", {1, 4, 8, 24}, {{4, 8}}},
    {"Wpg", ImageFormat::Wpg, "wpg", {1, 4, 8}},
    {"Wmf", ImageFormat::Wmf, "", {1, 4, 8, 24}},
    {"Dcx", ImageFormat::Dcx, "dcx", {1, 4, 8, 24}, {{4, 8}}},
    {"Pict", ImageFormat::Pict, "pict", {1, 4, 8, 24}},
    {"Cals", ImageFormat::Cals, "cals", {1}},
    {"Xbm", ImageFormat::Xbm, "xbm", {1}},
    {"Xpm", ImageFormat::Xpm, "xpm", {8}},
    {"Xwd", ImageFormat::Xwd, "xwd", {1, 4, 8, 24}},
    {"Sun", ImageFormat::SunRaster, "sun", {1, 8, 24}},
    {"Psd", ImageFormat::Psd, "psd", {1, 8, 24}, {{8, 24}}},
};

QImage ReadByImageMagick(const QString& coder)
{
    // The path has no extension, so the coder in front of it tells ImageMagick the format.
    const ProgramResult result = Run("convert", {coder + ':' + ToNativePath(kPath), "-depth", "8", "ppm:-"});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    return QImage::fromData(result.output);
}

QImage ReadByLibwmf()
{
    const ProgramResult result = Run("wmf2svg", {"--inline", ToNativePath(kPath)});
    const QByteArray start = "base64,";
    // wmf2svg puts the bitmap into the SVG as base64 text; it runs from the first "base64," to the
    // next quotation mark.
    const QByteArray data = result.output.mid(result.output.indexOf(start) + start.size());
    return QImage::fromData(QByteArray::fromBase64(data.left(data.indexOf('"'))));
}

void WriteByImageMagick(const QImage& picture, const QStringList& options, const QString& coder)
{
    const QString source = Sandbox::Path("source.png");
    ASSERT_TRUE(picture.save(source));
    // convert applies its arguments in order, so the options stand between source and target. A
    // failed assertion leaves only this function, not the calling test.
    ASSERT_EQ(Run("convert", QStringList{source} + options << coder + ':' + ToNativePath(kPath)).exitCode, 0);
}

class LosslessFormat : public testing::TestWithParam<Format> {};

} // namespace

TEST_P(LosslessFormat, IsReadBackToThePixelByUsAndByOthers)
{
    const Format& format = GetParam();
    constexpr int kNarrow = 3;
    QImage blackFirst = Picture(1);
    // Swapping the two colors without touching the bits gives a negative, so a format with a fixed
    // meaning of the bits has to turn them over.
    blackFirst.setColorTable({blackFirst.color(1), blackFirst.color(0)});
    for (const QImage& picture : {Picture(1), blackFirst, Picture(4), Picture(8), Picture(24),
                                  Picture(8, {kNarrow, 5}), Picture(8, {230, 30}), Picture(1, {64, 9})}) {
        const ImageHandle image = Hold(picture);
        const int depth = DepthOf(image);
        SCOPED_TRACE(testing::Message()
                     << format.name << ", " << depth << " bits, " << picture.width() << " wide");
        const int result = IMG_save_bitmap(image, kPath, Code(format.number));
        if (!format.depths.contains(depth)) {
            EXPECT_EQ(result, Code(ImageError::DepthNotStorable));
            continue;
        }
        ASSERT_EQ(result, 0);
        EXPECT_EQ(IMGLOW_GET_FILETYPE(kPath), Code(format.number));
        const ImageHandle read = IMG_decompress_bitmap(kPath);
        EXPECT_EQ(Difference(PixelsOf(read), picture), 0);
        // With three by five pixels the depth may come back different; only the colors have to
        // match.
        if (picture.width() > kNarrow) {
            EXPECT_EQ(DepthOf(read), format.deepened.value(depth, depth));
        }
        EXPECT_EQ(
            Difference(format.coder.isEmpty() ? ReadByLibwmf() : ReadByImageMagick(format.coder), picture),
            0);
    }
}

TEST_P(LosslessFormat, IsRefusedWhenCutShort)
{
    ASSERT_EQ(IMG_save_bitmap(Hold(Picture(GetParam().depths.last())), kPath, Code(GetParam().number)), 0);
    const QByteArray file = GetFile(kPath);
    // An eighth may or may not be enough to recognize the format, so both errors are accepted.
    PutFile(kPath, file.first(file.size() / 8));
    EXPECT_THAT(IMG_decompress_bitmap(kPath),
                testing::AnyOf(Code(ImageError::Corrupt), Code(ImageError::NotAnImage)));
}

// googletest builds the test names from these, so they have to be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ImageFiles, LosslessFormat, testing::ValuesIn(kLosslessFormats),
                         [](const auto& format) { return format.param.name; });

TEST(ImageFiles, JpegStaysWithinItsLoss)
{
    QImage colors(101, 60, QImage::Format_RGB32);
    for (int y = 0; y < colors.height(); ++y) {
        for (int x = 0; x < colors.width(); ++x)
            colors.setPixel(x, y, qRgb(x * 2, y * 4, 200 - x));
    }
    const ImageHandle page = Hold(Picture(1));
    ASSERT_EQ(IMG_promote_8(page), 0);
    for (const ImageHandle image : {Hold(colors), page}) {
        // The smooth gradient loses little, while the hard edges between black and white suffer
        // more from JPEG.
        const int loss = image == page ? 40 : 8;
        ASSERT_EQ(IMG_save_bitmap(image, kPath, Code(ImageFormat::Jpeg)), 0);
        EXPECT_EQ(IMGLOW_GET_FILETYPE(kPath), Code(ImageFormat::Jpeg));
        EXPECT_LE(Difference(PixelsOf(IMG_decompress_bitmap(kPath)), PixelsOf(image)), loss);
        EXPECT_LE(Difference(ReadByImageMagick("jpeg"), PixelsOf(image)), loss);
    }
}

TEST(ImageFiles, KeepAPromotedPage)
{
    const ImageHandle page = Hold(Picture(1));
    ASSERT_EQ(IMG_promote_8(page), 0);
    ASSERT_EQ(IMG_save_bitmap(page, kPath, Code(ImageFormat::Psd)), 0);
    // A picture of 8 bits comes back from Psd with 24, as kLosslessFormats says; a promoted page
    // keeps its 8.
    EXPECT_EQ(DepthOf(IMG_decompress_bitmap(kPath)), 8);
    EXPECT_EQ(Difference(ReadByImageMagick("psd"), Picture(1)), 0);

    ASSERT_EQ(IMG_save_bitmap(page, kPath, Code(ImageFormat::Pcx)), 0);
    EXPECT_EQ(Difference(PixelsOf(IMG_decompress_bitmap(kPath)), Picture(1)), 0);

    // Its table now holds black and white twice, and grays that no pixel uses.
    ASSERT_EQ(IMG_save_bitmap(page, kPath, Code(ImageFormat::Xpm)), 0);
    EXPECT_EQ(Difference(ReadByImageMagick("xpm"), Picture(1)), 0);
}

TEST(ImageFiles, KeepTheirResolution)
{
    for (const ImageFormat format :
         {ImageFormat::TiffGroup4, ImageFormat::Bmp, ImageFormat::Pcx, ImageFormat::Wpg, ImageFormat::Wmf,
          ImageFormat::Cals, ImageFormat::Psd}) {
        ASSERT_EQ(IMG_save_bitmap(Hold(Picture(1)), kPath, Code(format)), 0);
        int width, height, depth;
        const BitmapInfoHeader* read = IMG_bitmap_info(IMG_decompress_bitmap(kPath), &width, &height, &depth);
        ASSERT_TRUE(read);
        // 11811 pixels a meter are 300 an inch, 300 / 0.0254. The tolerance of 1 covers rounding
        // between the units.
        EXPECT_NEAR(read->biYPelsPerMeter, 11811, 1) << Code(format);
    }
}

TEST(ImageFiles, OfOtherWritersAreRead)
{
    // The options choose layouts the reader must take from the file: byte and bit order, strips of
    // five rows, tiles, an opaque alpha channel that must not change the colors.
    const std::tuple<int, QStringList, QString> cases[] = {
        {1, {"-compress", "Group4", "-define", "tiff:endian=msb", "-define", "tiff:fill-order=lsb"}, "tiff"},
        {1, {"-compress", "RLE", "-monochrome", "-define", "tiff:rows-per-strip=5"}, "tiff"},
        {24, {"-compress", "None", "-define", "tiff:tile-geometry=64x64"}, "tiff"},
        {1, {}, "pcx"},
        {24, {"-compress", "None"}, "psd"},
        {24, {"-compress", "RLE", "-alpha", "opaque"}, "psd"},
        {8, {"-type", "Palette"}, "psd"},
        {8, {"-compress", "RLE"}, "bmp"},
    };
    for (const auto& [depth, options, coder] : cases) {
        WriteByImageMagick(Picture(depth), options, coder);
        EXPECT_EQ(Difference(PixelsOf(IMG_decompress_bitmap(kPath)), Picture(depth)), 0)
            << options.join(' ').toStdString();
    }

    // Two bytes a row: a run of 0xFF, that row twice more, and two plain bytes.
    PutFile(kPath, QByteArray::fromHex("ff575043 10000000 01160100 00000000  0b11 1000 0400 0100 4b00 4b00"
                                       "8002 0002 02f00f  1000"));
    const QImage wpg = PixelsOf(IMG_decompress_bitmap(kPath));
    ASSERT_EQ(wpg.size(), QSize(16, 4));
    EXPECT_EQ(wpg.pixelColor(8, 2), Qt::white);
    EXPECT_EQ(wpg.pixelColor(3, 3), Qt::white);
    EXPECT_EQ(wpg.pixelColor(4, 3), Qt::black);
}

TEST(ImageFiles, ABilevelPcxFollowsItsColorTable)
{
    constexpr int kColorTableOffset = 16;
    QImage negative = Picture(1);
    negative.setColorTable({negative.color(1), negative.color(0)});
    ASSERT_EQ(IMG_save_bitmap(Hold(Picture(1)), kPath, Code(ImageFormat::Pcx)), 0);
    // Without a table, as with black first, a set bit is white.
    for (const char* table : {"000000ffffff", "000000000000"}) {
        // Six bytes are the two colors, three bytes each. Only they differ between the rounds, so
        // the second can patch the file of the first.
        PutFile(kPath, GetFile(kPath).replace(kColorTableOffset, 6, QByteArray::fromHex(table)));
        EXPECT_EQ(Difference(PixelsOf(IMG_decompress_bitmap(kPath)), negative), 0);
    }
}

TEST(ImageFiles, OfOtherFormatsAreRefused)
{
    EXPECT_EQ(IMG_decompress_bitmap("C:\\MISSING"), Code(ImageError::FileNotFound));
    // png has to stay last, because the BMP wrapper below is put around the file that this loop
    // leaves.
    for (const QString coder : {"gif", "tiff", "png"}) {
        WriteByImageMagick(Picture(8), {"-compress", "LZW"}, coder);
        EXPECT_EQ(IMGLOW_GET_FILETYPE(kPath), Code(ImageError::NotAnImage));
        EXPECT_EQ(IMG_decompress_bitmap(kPath), Code(ImageError::NotAnImage));
    }

    // The PNG file, wrapped in a BMP file.
    PutFile(kPath, QByteArray::fromHex(
                       "424d 00000000 00000000 36000000  28000000 4d040000 25000000 0100 0000 05000000") +
                       QByteArray(20, 0) + GetFile(kPath));
    // The BMP header is recognized, so the file counts as damaged, not as an unknown format.
    EXPECT_EQ(IMG_decompress_bitmap(kPath), Code(ImageError::Corrupt));
}

TEST(ImageFiles, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    const ImageHandle image = Hold(Picture(24));
    EXPECT_EQ(IMG_save_bitmap(image, "C:\\NOWHERE\\SAVED", Code(ImageFormat::Bmp)),
              Code(ImageError::CannotCreate));
    EXPECT_EQ(IMG_save_bitmap(image, kPath, 3), Code(ImageError::BadArgument));

    PutFile(kPath, "old");
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered; with the hard one unchanged it can be raised again.
    const rlimit nearlyFull{100, before.rlim_max};
    // By default this signal ends the process when a file grows past the limit; ignored, it lets
    // the write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The small one fails only when its buffer is flushed.
    for (const ImageHandle saved : {image, Hold(Picture(24, {9, 9}))}) {
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
        const int result = IMG_save_bitmap(saved, kPath, Code(ImageFormat::Bmp));
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_EQ(result, Code(ImageError::DiskFull));
    }
    EXPECT_EQ(GetFile(kPath), "old");
    // No temporary file may be left next to the old one.
    EXPECT_EQ(QDir(DriveRoot('C')).entryList(QDir::Files), QStringList{"SAVED"});
}

TEST(ImageFiles, StartNoThreadAndCatchNoSignal)
{
    const auto state = [] {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        return QString(status.readAll()).split('\n').filter(QRegularExpression("^(Threads|SigCgt)"));
    };
    const ImageHandle image = Hold(Picture(1));
    const QStringList before = state();
    // If the filter found nothing, two empty lists would compare equal and the test would prove
    // nothing.
    ASSERT_EQ(before.size(), 2);
    for (const ImageFormat format : {ImageFormat::Cals, ImageFormat::Pcx, ImageFormat::Xbm}) {
        ASSERT_EQ(IMG_save_bitmap(image, kPath, Code(format)), 0);
        ASSERT_GE(IMG_decompress_bitmap(kPath), 0);
    }
    EXPECT_EQ(state(), before);
}

} // namespace korva::test
