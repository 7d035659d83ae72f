/*
 * Checks turning, deepening, scaling, cropping and printing of images by comparing pixels. A
 * picture is made, held under a handle, and then drawn on a device or returned scaled as a whole;
 * the result is compared with what Qt makes of the same picture, or the two ways with each other.
 * Where Difference() has to be 0 the pixels must match exactly; only smooth reduction is allowed a
 * small deviation.
 */
#include "tests/companions/imagelib/pictures.h"
#include "tests/support/testing.h"

#include <QPainter>
#include <QPdfWriter>

namespace korva::test {
namespace {

QImage Displayed(ImageHandle image, QSize devicePixels, const QRect& target, qreal ratio = 1,
                 const QRect& clip = {})
{
    QImage device(devicePixels, QImage::Format_RGB32);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::red);
    QPainter painter(&device);
    if (clip.isValid())
        painter.setClipRect(clip);
    EXPECT_EQ(IMG_display_bitmap(image, &painter, target.x(), target.y(), target.width(), target.height()),
              0);
    return device;
}

QImage Scaled(ImageHandle image, QSize size)
{
    return *std::unique_ptr<QImage>(IMG_dib_to_ddb(image, size.width(), size.height()));
}

} // namespace

TEST(Images, TurnAndPromoteWithoutChangingAColor)
{
    for (const int depth : {1, 4, 8, 24}) {
        QImage expected = Picture(depth, {43, 21});
        const ImageHandle image = Hold(expected);
        for (const int degrees : {90, 180, 270}) {
            // The display below shows the whole picture, so a turn has to drop the crop. The turns
            // add up, as expected does: 90, 270 and 540 degrees from the start.
            ASSERT_EQ(IMG_set_croprect(image, 1, 1, 2, 2), 0);
            ASSERT_EQ(IMG_rotate_bitmap(image, degrees * 100), 0);
            expected = expected.transformed(QTransform().rotate(degrees));
            EXPECT_EQ(Difference(Displayed(image, expected.size(), expected.rect()), expected), 0);
        }
        EXPECT_EQ(IMG_promote_8(image) == 0, depth <= 8);
        EXPECT_EQ(DepthOf(image), std::max(depth, 8));
        EXPECT_EQ(IMG_promote_24(image), 0);
        EXPECT_EQ(DepthOf(image), 24);
        EXPECT_EQ(Difference(PixelsOf(image), expected), 0);
    }
}

TEST(Images, GiveRowsFromTheTopAndRefuseBadArguments)
{
    const QImage picture = Picture(8, {4, 9});
    const ImageHandle image = Hold(picture);
    // The fifth byte is a guard: a row of four pixels must leave it alone although the buffer is
    // given as five long.
    std::vector<std::uint8_t> row(5, 0xEE);
    ASSERT_EQ(IMGLOW_get_raster(image, row.data(), 3, 5), 0);
    const uchar* line = picture.scanLine(3);
    EXPECT_THAT(row, testing::ElementsAre(line[0], line[1], line[2], line[3], 0xEE));

    EXPECT_LT(IMGLOW_get_raster(image, row.data(), 9, 4), 0);
    EXPECT_LT(IMG_rotate_bitmap(image, 4500), 0);
    // 4 is the first column outside, and 4 + INT_MAX overflows an int, so a plain sum cannot be
    // compared.
    EXPECT_LT(IMG_set_croprect(image, 4, 0, INT_MAX, 1), 0);
    const BitmapInfoHeader sixteenBits{sizeof sixteenBits, 1, 1, 1, 16};
    EXPECT_LT(IMG_create_handle(&sixteenBits), 0);

    EXPECT_EQ(IMG_delete_bitmap(image), 0);
    // A new image may get the freed place; the old handle must stay invalid all the same.
    Hold(picture);
    EXPECT_LT(IMG_delete_bitmap(image), 0);
    EXPECT_EQ(IMG_dib_to_ddb(image, 1, 1), nullptr);
}

TEST(Images, AreReducedToTheMeanOfWhatEachPixelCovers)
{
    for (const int depth : {1, 4, 24}) {
        const QImage picture = Picture(depth, {403, 120});
        const QImage colors = picture.convertToFormat(QImage::Format_RGB32);
        for (const QSize size : {QSize(100, 30), QSize(301, 77), QSize(13, 7)})
            EXPECT_LE(Difference(Scaled(Hold(picture), size),
                                 colors.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                      3);
    }
}

TEST(Images, ShowTheSamePixelsWhateverPartIsVisible)
{
    for (const int depth : {1, 8}) {
        const ImageHandle image = Hold(Picture(depth, {403, 120}));
        for (const QSize size : {QSize(150, 60), QSize(1500, 700)}) {
            // The target starts at -37, -11, so device pixel 0, 0 shows pixel 37, 11 of the scaled
            // picture. A ratio of 2 doubles this to 74, 22, and the clip at 20, 5 starts at 57,
            // 16.
            const QRect target(QPoint(-37, -11), size);
            EXPECT_EQ(
                Difference(Displayed(image, {90, 40}, target), Scaled(image, size).copy(37, 11, 90, 40)), 0);
            EXPECT_EQ(Difference(Displayed(image, {90, 40}, target, 2),
                                 Scaled(image, size * 2).copy(74, 22, 90, 40)),
                      0);
            EXPECT_EQ(Difference(Displayed(image, {90, 40}, target, 1, {20, 5, 9, 30}).copy(20, 5, 9, 30),
                                 Scaled(image, size).copy(57, 16, 9, 30)),
                      0);
        }
        // Far too large to be computed whole.
        EXPECT_EQ(Displayed(image, {9, 9}, {0, 0, 4'000'000, 4'000'000}).pixel(8, 8),
                  PixelsOf(image).pixel(0, 0));
    }
}

TEST(Images, ShowTheCropAsFarAsItLiesInside)
{
    const QImage picture = Picture(1, {43, 21});
    const ImageHandle image = Hold(picture);
    // From 13, 3 only 30 by 18 pixels of the 43 by 21 are left. At 90 by 54 each becomes a block
    // of 3 by 3, so the comparison can be exact.
    ASSERT_EQ(IMG_set_croprect(image, 13, 3, 500, 500), 0);
    EXPECT_EQ(
        Difference(Displayed(image, {90, 54}, {0, 0, 90, 54}), picture.copy(13, 3, 30, 18).scaled(90, 54)),
        0);
}

TEST(Images, ReachThePrinterWithEveryPixel)
{
    for (const int depth : {1, 24}) {
        const QImage picture = Picture(depth);
        const QString pdf = Sandbox::Path("job.pdf");
        {
            // The painter and then the writer are destroyed at the end of this block, which
            // completes the file before pdfimages reads it.
            QPdfWriter printer(pdf);
            printer.setResolution(72);
            QPainter painter(&printer);
            ASSERT_EQ(IMG_print_bitmap(Hold(picture), &painter, 0, 0, 300, 10), 0);
        }
        ASSERT_EQ(test::Run("pdfimages", {"-png", pdf, Sandbox::Path("page")}).exitCode, 0);
        const QImage printed(Sandbox::Path("page-000.png"));
        EXPECT_EQ(Difference(printed, picture), 0);
        EXPECT_EQ(printed.depth() == 1, depth == 1);
    }
}

} // namespace korva::test
