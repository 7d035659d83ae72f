// Repainting a typeset page in a window, beside Qt's smooth scaling of that page.
#include "bench/support/bench.h"
#include "include/image_library.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace korva::bench {
namespace {

constexpr QSize kPage(2550, 3300);
constexpr QSize kWindow(1000, 800);

QImage TypesetPage()
{
    QImage page(kPage, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font("Liberation Serif");
    font.setPixelSize(42);
    painter.setFont(font);
    painter.drawText(
        page.rect().adjusted(200, 200, -200, -200), Qt::TextWordWrap,
        QString("The lever 14 pivots on the pin 16 and bears against the spring 22. ").repeated(120));
    return page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

ImageHandle Hold(const QImage& page)
{
    const BitmapInfoHeader header{sizeof header, page.width(), page.height(), 1, 1};
    QByteArray packed(reinterpret_cast<const char*>(&header), sizeof header);
    packed.append(reinterpret_cast<const char*>(page.colorTable().constData()), 2 * sizeof(RgbQuad));
    packed.append(QByteArrayView(page.mirrored().constBits(), page.sizeInBytes()));
    return IMG_create_handle(reinterpret_cast<const BitmapInfoHeader*>(packed.constData()));
}

} // namespace

void RunComparisons()
{
    const QImage page = TypesetPage();
    const ImageHandle image = Hold(page);
    QImage window(kWindow, QImage::Format_RGB32);
    QPainter painter(&window);

    for (const int percent : {5, 25, 100, 200, 400, 1600, 5000, 20000}) {
        // The percentage is one of areas, and 100% shows a page of this size at a quarter.
        const QSize size = kPage * (std::sqrt(percent / 100.0) / 4);
        const QPoint corner = (window.rect().center() - QRect({}, size).center());
        const double ours = Milliseconds([&] {
            if (IMG_display_bitmap(image, &painter, corner.x(), corner.y(), size.width(), size.height()) != 0)
                qFatal("The page was not drawn");
        });
        // Qt is spared the sizes beyond the window's, which would cost it far more.
        const QSize bounded = size.boundedTo(kWindow);
        const double theirs =
            Milliseconds([&] { (void)page.scaled(bounded, Qt::KeepAspectRatio, Qt::SmoothTransformation); });
        Report(
            {QString("Repaint of a page at %1%").arg(percent), ours, "Qt's smooth scaling", theirs, "ms", 1});
    }
}

} // namespace korva::bench
