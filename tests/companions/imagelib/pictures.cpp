/*
 * Makes test pictures, hands them to the image library as packed bitmaps, and turns the library's
 * bitmaps back into QImage for comparison. Picture feeds Hold, PixelsOf and DepthOf read a handle
 * back, and Difference measures how far the pixels have moved. Both directions use the Windows
 * bitmap layout, with the bottom row first and colours as blue, green, red.
 */
#include "tests/companions/imagelib/pictures.h"

#include <QDataStream>
#include <QRandomGenerator>

#include <algorithm>
#include <bit>

namespace korva::test {
namespace {

constexpr int kBmpFileHeaderSize = 14;

} // namespace

QImage Picture(int depth, QSize size)
{
    // The depth is the seed, so a given depth and size yield the same picture on each run.
    QRandomGenerator random(depth);
    QImage picture(size, depth == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8);
    if (depth == 1)
        picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int index = 0; (depth == 4 || depth == 8) && index < 1 << depth; ++index)
        picture.setColor(index, random.generate() | 0xFF000000);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Rows 0 to 2 of each band of eight hold one flat value, and the other five are noise.
            // In rows 8 to 10 the value is 0x010305, which comes to 5 at depth 4 and to index 1,
            // black, at depth 1.
            const uint value = (y % 8 < 3 ? y / 8 * 0x010305 : random.generate()) % (1U << depth);
            picture.setPixel(x, y, depth == 24 ? value | 0xFF000000 : value);
        }
    }
    return picture;
}

ImageHandle Hold(const QImage& picture)
{
    // The colour table must hold 2, 16 or 256 entries, whose trailing zero bits give 1, 4 or 8.
    const int depth = picture.colorCount() == 0 ? 24 : std::countr_zero<uint>(picture.colorCount());
    const BitmapInfoHeader header{
        sizeof header, picture.width(), picture.height(), 1, std::uint16_t(depth), 0, 0, 11811, 11811};
    QByteArray packed(reinterpret_cast<const char*>(&header), sizeof header);
    for (const QRgb color : picture.colorTable())
        packed.append(char(qBlue(color))).append(char(qGreen(color))).append(char(qRed(color))).append('\0');
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray row(qsizetype(RowBytes(header)), 0);
        for (int x = 0; x < picture.width(); ++x) {
            // Small depths fill each byte from its high bits: at depth 4, pixel 1 goes into byte 0
            // with a shift of 8 - 4 - 4 = 0.
            if (const QRgb color = picture.pixel(x, y); depth == 24)
                std::copy_n(reinterpret_cast<const char*>(&color), 3, &row[x * 3]);
            else
                row[x * depth / 8] |= char(picture.pixelIndex(x, y) << (8 - depth - x * depth % 8));
        }
        packed += row;
    }
    return IMG_create_handle(reinterpret_cast<const BitmapInfoHeader*>(packed.constData()));
}

QImage PixelsOf(ImageHandle image)
{
    int width, height, depth;
    const BitmapInfoHeader* bitmap = IMG_bitmap_info(image, &width, &height, &depth);
    if (!bitmap)
        return {};
    QByteArray file;
    QDataStream stream(&file, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    // A packed bitmap lacks only these fourteen bytes to be a BMP file.
    stream << quint8('B') << quint8('M') << quint32(kBmpFileHeaderSize + PackedSize(*bitmap)) << quint32(0)
           << quint32(kBmpFileHeaderSize + BitsOffset(*bitmap));
    stream.writeRawData(reinterpret_cast<const char*>(bitmap), int(PackedSize(*bitmap)));
    return QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
}

int DepthOf(ImageHandle image)
{
    int width, height, depth = 0;
    IMG_bitmap_info(image, &width, &height, &depth);
    return depth;
}

int Difference(const QImage& first, const QImage& second)
{
    // A null first picture is a mismatch even against another null one.
    if (first.isNull() || first.size() != second.size())
        return 256;
    const QImage left = first.convertToFormat(QImage::Format_RGB32);
    const QImage right = second.convertToFormat(QImage::Format_RGB32);
    int greatest = 0;
    for (const uchar *one = left.bits(), *other = right.bits(), *end = one + left.sizeInBytes(); one != end;)
        greatest = std::max(greatest, std::abs(*one++ - *other++));
    return greatest;
}

} // namespace korva::test
