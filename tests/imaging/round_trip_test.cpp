// Whole files through LOADFILEDIBEX: those of our encoder, and those that libtiff coded.
#include "tests/imaging/support/pages.h"
#include "tests/support/testing.h"
#include "tools/encoder/image_encoder.h"

#include <QPainter>
#include <QRandomGenerator>

namespace korva::test {
namespace {

// How one compression codes a page: in blocks of this many pixels, with patterns from this file
// among the installed tables.
struct Code {
    TpcCompression compression;
    const char* codebook;
    QSize block;
};

constexpr Code kCodes[] = {
    {TpcCompression::Base300, "cb1.300", {8, 4}},     {TpcCompression::Deep300, "cb1.300", {8, 4}},
    {TpcCompression::Base200, "cb1.200", {8, 3}},     {TpcCompression::Deep200, "cb1.200", {8, 3}},
    {TpcCompression::DeepGeneral, "cb1.GBN", {4, 4}},
};

// A page that the code can express without loss: runs of white, of black, and of patterns from its codebook.
QImage Mosaic(const Code& code, QSize size, int longestWhiteRun = 300)
{
    const QByteArray codebook = GetFile(QString("C:\\KORVA\\TABLES\\") + code.codebook);
    const int blockPixels = code.block.width() * code.block.height();
    QImage page = BlankPage(size);
    QRandomGenerator random;
    int white = 0;
    int black = 0;
    for (int top = 0; top < size.height(); top += code.block.height()) {
        for (int left = 0; left < size.width(); left += code.block.width()) {
            // A counter at or below zero means no run. Runs count blocks in reading order and go
            // on from one row of blocks to the next; a white run that starts within a black one
            // only interrupts it.
            if (white-- > 0)
                continue;
            const bool isBlack = black-- > 0;
            // The codebook is a string of bits with no gap between patterns, the first pixel in
            // the highest bit: with 8 x 3 pixels, pattern 13 starts at bit 13 * 24 = 312, which is
            // byte 39. Patterns 0 to 12 are never drawn.
            const int firstBit = random.bounded(13, 256) * blockPixels;
            for (int pixel = 0; pixel < blockPixels; ++pixel) {
                const int bit = firstBit + pixel;
                const QPoint point(left + pixel % code.block.width(), top + pixel / code.block.width());
                // Blocks at the right and bottom edges may hang over the page: 203 pixels are 25
                // blocks of 8 and 3 pixels more.
                if (page.valid(point) && (isBlack || (codebook[bit / 8] << bit % 8 & 0x80) != 0))
                    page.setPixel(point, 1);
            }
            if (const int dice = random.bounded(60); dice < 3)
                white = random.bounded(dice == 0 ? longestWhiteRun : 8);
            else if (dice == 3)
                black = random.bounded(50);
        }
    }
    return page;
}

// Checks the image file against the page, whole and in boxes. A box starts at a byte boundary.
void ExpectDecodesTo(const QImage& page)
{
    const QPoint corner = page.rect().bottomRight();
    const QRect boxes[] = {page.rect(),      {16, 5, 24, 1},   {17, 70, 24, 131},
                           {7, 121, 32, 50}, {corner, corner}, {QPoint(0, 239), corner}};
    for (const QRect& box : boxes) {
        // -x % 8 is zero or negative, so it moves the left side back to a byte boundary and keeps
        // the width: 17 becomes 16, and 7 becomes 0.
        const QImage expected = page.copy(box.translated(-box.x() % 8, 0));
        EXPECT_TRUE(ImageOf(Load(kImagePath, box)) == expected) << "box at " << box.x() << ", " << box.y();
    }
}

class EveryCode : public testing::TestWithParam<Code> {
protected:
    void SetUp() override { InstallDrive(); }

    void Put(const QImage& page, EncodeOptions options = {})
    {
        options.compression = GetParam().compression;
        PutFile(kImagePath, EncodeImageFile(page, options).value());
    }
};

INSTANTIATE_TEST_SUITE_P(Bilevel, EveryCode, testing::ValuesIn(kCodes), [](const auto& code) {
    return QString::number(static_cast<int>(code.param.compression), 16).toStdString();
});

TEST_P(EveryCode, DecodesTilesAndBoxesInBothByteOrders)
{
    const QImage page = Mosaic(GetParam(), {203, 301});
    for (const QSysInfo::Endian byteOrder : {QSysInfo::LittleEndian, QSysInfo::BigEndian}) {
        // 60 is a multiple of both block heights, 3 and 4. It also makes row 239 the last of the
        // fourth tile, so the final box of ExpectDecodesTo starts at the very end of a tile.
        Put(page, {.rowsPerTile = 60, .byteOrder = byteOrder});
        ExpectDecodesTo(page);
    }
}

TEST_P(EveryCode, DecodesAFullPageOfManyBands)
{
    const QImage page = Mosaic(GetParam(), {2550, 3300}, 4000);
    Put(page);
    ExpectDecodesTo(page);
}

TEST_P(EveryCode, DecodesTheSmallestPagesAndTheLongestRuns)
{
    QImage black = BlankPage({1100, 300});
    black.fill(1);
    for (const QImage& page :
         {black.copy(0, 0, 1, 1), Mosaic(GetParam(), {3, 500}, 9), black, BlankPage({4000, 768})}) {
        Put(page);
        EXPECT_TRUE(ImageOf(Load()) == page) << page.width();
    }
}

TEST_P(EveryCode, KeepsPrintLegibleWithTheShippedTables)
{
    const QImage page = TypesetPage({800, 400});
    Put(page.convertToFormat(QImage::Format_RGB32));
    const QImage decoded = ImageOf(Load());
    ASSERT_EQ(decoded.size(), page.size());
    int ink = 0;
    int wrong = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            ink += qGray(page.pixel(x, y)) == 0;
            wrong += page.pixel(x, y) != decoded.pixel(x, y);
        }
    }
    // Print is not made of codebook patterns, so some pixels may differ. A blank result would have
    // as many wrong pixels as there is ink, and fail.
    EXPECT_LT(wrong, ink / 4);
}

TEST(Encoder, RefusesWhatCouldNotBeDecoded)
{
    const QImage page = BlankPage({8, 101});
    // 101 rows make 51 tiles of 2 rows, which pass, but 101 tiles of 1 row, which do not.
    EXPECT_TRUE(EncodeImageFile(page, {.rowsPerTile = 2}));
    EXPECT_FALSE(EncodeImageFile(page, {.rowsPerTile = 1}));
    EXPECT_FALSE(EncodeImageFile(page, {.rowsPerTile = 0}));
    EXPECT_FALSE(EncodeImageFile(page, {TpcCompression::BaseGeneral}));
    EXPECT_FALSE(EncodeImageFile(page, {.tableDirectory = Sandbox::Path("none")}));
    EXPECT_FALSE(EncodeImageFile(BlankPage({32768, 1})));
    EXPECT_FALSE(EncodeImageFile({}));
}

TEST(Group4, DecodesWhatLibtiffCoded)
{
    InstallDrive();
    const QImage page = Mosaic(kCodes[0], {1203, 301});
    for (const bool bigEndian : {false, true}) {
        WriteGroup4(kImagePath, page, bigEndian);
        ExpectDecodesTo(page);
    }

    QByteArray damaged = GetFile(kImagePath);
    // libtiff puts the strip after the header and the directory behind it, so these bytes are
    // coded rows, and no Group 4 code has so many zero bits.
    PutFile(kImagePath, damaged.replace(400, 40, QByteArray(40, 0)));
    EXPECT_FALSE(Load());
}

TEST(Reduction, GivesTheShareOfInkAsGray)
{
    InstallDrive();
    QImage page = BlankPage({43, 25});
    QPainter(&page).fillRect(8, 0, 8, 12, Qt::black);
    const auto reduced = [](TpcReduction reduction, QRect box = kWholeImage) {
        return ImageOf(Load(kImagePath, box, TpcDibKind::Gray256, reduction));
    };
    const auto expected = [](QSize size, QRect black) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(black, Qt::black);
        return image;
    };
    const auto same = [](const QImage& gray, const QImage& other) {
        return gray.convertToFormat(other.format()) == other;
    };

    PutFile(kImagePath, *EncodeImageFile(page, {TpcCompression::Deep300}));
    // Automatic divides both sides by 4 for Deep300: 43 x 25 rounds up to 11 x 7, and the black 8
    // x 12 at column 8 becomes 2 x 3 at column 2.
    EXPECT_TRUE(same(ImageOf(Load(kImagePath, kWholeImage, TpcDibKind::None, TpcReduction::Automatic)),
                     expected({11, 7}, {2, 0, 2, 3})));
    PutFile(kImagePath, *EncodeImageFile(page, {TpcCompression::Base200}));
    // For Base200 a block of 8 x 3 becomes 3 x 1: 43 * 3 / 8 gives 16 columns, 25 / 3 rounds up to
    // 9 rows, and black columns 8 to 15 become 3 to 5.
    EXPECT_TRUE(same(reduced(TpcReduction::Automatic), expected({16, 9}, {3, 0, 3, 4})));
    // This box is not moved to a byte boundary: from column 10, black reaches 15 and gives 3
    // pixels, and rows 10 and 11 give one.
    EXPECT_TRUE(same(reduced(TpcReduction::Half, {10, 10, 12, 6}), expected({6, 3}, {0, 0, 3, 1})));

    page.setPixel(0, 0, 1);
    WriteGroup4(kImagePath, page);
    EXPECT_EQ(reduced(TpcReduction::Half).pixelIndex(0, 0), 255 * 3 / 4);
    EXPECT_EQ(reduced(TpcReduction::Quarter).pixelIndex(0, 0), 255 * 15 / 16);
    // Only 3 of the 16 pixels behind this one lie on the page, columns 40 to 42 of row 24; the
    // others count as white.
    EXPECT_EQ(reduced(TpcReduction::Quarter).pixelIndex(10, 6), 255);
}

} // namespace
} // namespace korva::test
