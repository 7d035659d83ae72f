/*
 * Works out rectangles and stack positions from the sizes passed in, and keeps no state between
 * calls.
 */
#include "app/images/image_layout.h"

#include <algorithm>

namespace korva {

QRect ImageWindowRect(const ImageView& view, QPoint position, QMargins frame, QSize area)
{
    const int top = std::max(0, std::min(position.y(), area.height() - frame.top() - frame.bottom()));
    const QSize room = QSize(area.width(), area.height() - top).shrunkBy(frame).expandedTo({0, 0});
    const QSize size = view.ClientSizeWithin(room).grownBy(frame);
    const int rightmost = std::max(0, area.width() - size.width());
    return {QPoint(position.x() < 0 ? rightmost : std::min(position.x(), rightmost), top), size};
}

int NextWindowTop(int top, int captionHeight, QSize area)
{
    const int next = top + captionHeight;
    // In an area 600 high the limit is 400: with captions of 30, a top of 360 leads to 390, and
    // 390 back to 0.
    return next > area.height() * 2 / 3 ? 0 : next;
}

QRect FullScreenRect(QSize image, QSize screen)
{
    const double aspect = static_cast<double>(image.width()) / image.height();
    if (aspect * screen.height() > screen.width())
        return {0, 0, screen.width(), std::max(1, qRound(screen.width() / aspect))};
    // An image of 1000 by 2000 on a 1600 by 800 screen becomes 400 wide and starts at x 600.
    const int width = std::max(1, qRound(screen.height() * aspect));
    return {(screen.width() - width) / 2, 0, width, screen.height()};
}

} // namespace korva
