/*
 * Paints part of a bitmap on a screen or a printer. Display() scales just the pixels that will
 * show, at the size the target has on the device, so a large zoom does not build the whole
 * enlarged image. Print() hands over the pixels unscaled and lets the painter stretch them,
 * keeping bilevel images at one bit a pixel.
 */
#include "companions/imagelib/drawing.h"

#include "companions/imagelib/scaling.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korva::imagelib {
namespace {

// In the painter's own coordinates.
QRectF VisibleArea(const QPainter& painter)
{
    // A widget gives its size in logical pixels, an image in real ones.
    const QPaintDevice& device = *painter.device();
    const qreal ratio = device.devType() == QInternal::Widget ? device.devicePixelRatio() : 1;
    const QRectF pixels(0, 0, device.width() * ratio, device.height() * ratio);
    const QRectF area = painter.combinedTransform().inverted().mapRect(pixels);
    return painter.hasClipping() ? area & painter.clipBoundingRect() : area;
}

// Measures the sides after the transform, so 100 units at a zoom of 2 give 200 pixels, also when
// the painter is rotated. A side is at least one pixel.
QSize DeviceSize(const QPainter& painter, const QRectF& target)
{
    constexpr qreal kLongest = 1 << 30;
    const auto pixels = [&](QPointF corner) {
        const QLineF side = painter.combinedTransform().map(QLineF(target.topLeft(), corner));
        return qRound(std::clamp<qreal>(side.length(), 1, kLongest));
    };
    return {pixels(target.topRight()), pixels(target.bottomLeft())};
}

QImage BilevelImage(const Bitmap& bitmap)
{
    QImage image(bitmap.Rect().size(), QImage::Format_Mono);
    if (image.isNull())
        return image;
    for (int y = 0; y < bitmap.Height(); ++y)
        std::copy_n(bitmap.Row(y), bitmap.RowLength(), image.scanLine(y));

    // Qt's PDF engine keeps one bit a pixel only when black comes first.
    const int darker = bitmap.SetBitsAreInk() ? 1 : 0;
    if (darker != 0)
        image.invertPixels();
    // After the flip above a 0 bit is the darker colour, so the table names that one first.
    image.setColorTable({bitmap.Color(darker), bitmap.Color(1 - darker)});
    return image;
}

} // namespace

bool Display(const Bitmap& bitmap, const QRect& source, QPainter& painter, const QRectF& target)
{
    const QSize size = DeviceSize(painter, target);
    // Takes the painter's coordinates to pixels of the scaled image: with 200 pixels for a target
    // 100 wide that starts at x = 10, x = 60 becomes 100. The target must not be empty, as its
    // sides are divisors.
    const QTransform toScaled =
        QTransform::fromTranslate(-target.x(), -target.y()) *
        QTransform::fromScale(size.width() / target.width(), size.height() / target.height());
    const QRectF visible = VisibleArea(painter) & target;
    const QRect wanted = toScaled.mapRect(visible).toAlignedRect() & QRect({}, size);
    if (visible.isEmpty() || wanted.isEmpty())
        return true;
    const QImage image = Scale(bitmap, source, size, wanted);
    painter.drawImage(toScaled.inverted().mapRect(QRectF(wanted)), image);
    return !image.isNull();
}

bool Print(const Bitmap& bitmap, const QRect& source, QPainter& painter, const QRectF& target)
{
    const QImage image = bitmap.Depth() == 1 ? BilevelImage(bitmap).copy(source)
                                             : Scale(bitmap, source, source.size(), {{}, source.size()});
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, image);
    painter.restore();
    return !image.isNull();
}

} // namespace korva::imagelib
