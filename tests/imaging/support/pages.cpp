/*
 * Makes the pages that the tests code and decode, and carries them between QImage, TIFF files and
 * the library's bitmaps. BlankPage and TypesetPage build bilevel images; a generator with its
 * fixed default seed picks the words, so the same size gives the same text again. Load wraps
 * LOADFILEDIBEX, and ImageOf turns its bitmap into an image with the top row first, or a null one
 * if there is no bitmap. WriteGroup4 and ReadWithLibtiff use libtiff instead, as an independent
 * coder and decoder.
 */
#include "tests/imaging/support/pages.h"

#include "platform/drives.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

#include <span>
#include <tiffio.h>

namespace korva::test {
namespace {

const QList<QRgb> kWhiteAndBlack{qRgb(255, 255, 255), qRgb(0, 0, 0)};

auto OpenTiff(const char* dosPath, const char* mode)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(ToNativePath(dosPath)), mode);
    if (!tiff)
        qFatal("libtiff cannot open %s", dosPath);
    // Never null, since qFatal ends the program. For a file being written, TIFFClose also writes
    // the directory, so the file is complete only once this pointer is gone.
    return std::unique_ptr<TIFF, decltype(&TIFFClose)>(tiff, TIFFClose);
}

QString Prose(int wordCount, QRandomGenerator& random)
{
    const QStringList words =
        QString(
            "The present invention relates to a valve assembly, in which the housing 12 "
            "of FIG. 3 is joined by means of flexible quarter-inch tubing with an outlet.")
            .split(' ');
    QString text;
    while (wordCount-- > 0)
        text += words[random.bounded(words.size())] + ' ';
    return text;
}

} // namespace

QImage BlankPage(QSize size)
{
    QImage page(size, QImage::Format_Mono);
    page.setColorTable(kWhiteAndBlack);
    page.fill(0);
    return page;
}

QImage TypesetPage(QSize size)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font("Liberation Serif");
    font.setPixelSize(42);
    painter.setFont(font);

    QRandomGenerator random;
    const int margin = size.width() / 10;
    // At a width of 600 the margin is 60 and a column 60 * 39 / 10 = 234 wide, so the second one
    // starts at 600 - 60 - 234 = 306.
    const QRect column(margin, margin, margin * 39 / 10, size.height() - 2 * margin);
    for (const int left : {margin, size.width() - margin - column.width()}) {
        painter.drawText(column.translated(left - margin, 0), Qt::AlignJustify | Qt::TextWordWrap,
                         Prose(column.width() * column.height() / 4000, random));
    }
    painter.end();
    return page.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

Bitmap Load(const char* path, QRect box, TpcDibKind kind, TpcReduction reduction)
{
    return {LOADFILEDIBEX(path, kind, reduction, box.x(), box.y(), box.width(), box.height(), 0), std::free};
}

QImage ImageOf(const Bitmap& bitmap)
{
    if (!bitmap)
        return {};
    QImage image(reinterpret_cast<uchar*>(bitmap.get()) + BitsOffset(*bitmap), bitmap->biWidth,
                 bitmap->biHeight, RowBytes(*bitmap),
                 bitmap->biBitCount == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    QList<QRgb> colors;
    for (const RgbQuad& color :
         std::span(reinterpret_cast<const RgbQuad*>(bitmap.get() + 1), ColorCount(*bitmap)))
        colors << qRgb(color.rgbRed, color.rgbGreen, color.rgbBlue);
    image.setColorTable(colors);
    // Until here the image only borrows the bitmap's memory, so the result has to be a copy; the
    // bitmap's rows run bottom up, hence the flip.
    return image.copy().mirrored();
}

void WriteGroup4(const char* dosPath, const QImage& page, bool bigEndian)
{
    const auto tiff = OpenTiff(dosPath, bigEndian ? "wb" : "wl");
    TIFFSetField(tiff.get(), TIFFTAG_IMAGEWIDTH, page.width());
    TIFFSetField(tiff.get(), TIFFTAG_IMAGELENGTH, page.height());
    TIFFSetField(tiff.get(), TIFFTAG_ROWSPERSTRIP, page.height());
    TIFFSetField(tiff.get(), TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    QImage rows = page;
    for (int row = 0; row < page.height(); ++row)
        TIFFWriteScanline(tiff.get(), rows.scanLine(row), row);
}

QImage ReadWithLibtiff(const char* dosPath)
{
    const auto tiff = OpenTiff(dosPath, "r");
    int width = 0;
    int height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    void* rows = std::malloc(TIFFStripSize(tiff.get()));
    // Only strip 0 is read, so the file must hold its whole image in one strip.
    TIFFReadEncodedStrip(tiff.get(), 0, rows, TIFFStripSize(tiff.get()));
    // The page takes over the buffer and calls std::free on it when its last copy is gone.
    QImage page(static_cast<uchar*>(rows), width, height, TIFFScanlineSize(tiff.get()), QImage::Format_Mono,
                std::free, rows);
    page.setColorTable(kWhiteAndBlack);
    return page;
}

} // namespace korva::test
