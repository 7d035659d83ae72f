/*
 * Arranges the child windows of the MDI area. Tile and Cascade both start from WindowsToArrange,
 * which picks the windows and restores the maximized ones, and then set each window's geometry.
 * FitChildWindows works apart from them and changes heights only.
 */
#include "app/shell/child_area.h"

#include <QMdiSubWindow>
#include <QStyle>

namespace korva {

ChildArea::ChildArea()
{
    setObjectName("childArea");
    setBackground(palette().color(QPalette::Dark));
}

void ChildArea::Tile(Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> windows = WindowsToArrange();
    const QSize room = viewport()->size();
    const int count = static_cast<int>(windows.size());
    // More strips than this would each be too thin to use.
    constexpr int kMostStrips = 3;
    // Qt's own tiling takes over here, and the orientation no longer matters.
    if (count > kMostStrips)
        return tileSubWindows();
    // Multiplying before dividing spreads the rounding: three windows in a height of 200 start at
    // 0, 66 and 133, each 66 high.
    for (int index = 0; index < count; ++index) {
        if (orientation == Qt::Horizontal)
            windows[index]->setGeometry(0, room.height() * index / count, room.width(),
                                        room.height() / count);
        else
            windows[index]->setGeometry(room.width() * index / count, 0, room.width() / count, room.height());
    }
}

void ChildArea::Cascade()
{
    const QList<QMdiSubWindow*> windows = WindowsToArrange();
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The steps use up at most about a third of the height. With a height of 600 and a title bar
    // of 24, that is 8 steps, and the ninth window starts at the corner again. The inner maximum
    // keeps the clamp's bounds in order when the area is very low.
    const int steps =
        std::clamp(static_cast<int>(windows.size()), 1, std::max(1, viewport()->height() / 3 / step));
    // Each window gives up the room of the other steps, so that the last one still ends at the
    // area's edge.
    const QSize size = viewport()->size() - QSize(step, step) * (steps - 1);
    for (int index = 0; index < windows.size(); ++index) {
        // The list has the topmost window first. Going through it backwards and raising each
        // window keeps the stacking order, with the topmost at the end of the cascade.
        QMdiSubWindow* window = windows[windows.size() - 1 - index];
        window->setGeometry(QRect(QPoint(step, step) * (index % steps), size));
        window->raise();
    }
}

void ChildArea::FitChildWindows(int limit)
{
    if (window()->isMinimized() || (currentSubWindow() && currentSubWindow()->isMaximized()))
        return;
    for (QMdiSubWindow* child : subWindowList()) {
        // A window whose contents would start at or below the limit is left alone, because
        // shortening it would leave no contents.
        const int lowestTop = limit - child->contentsRect().top();
        if (!child->isMinimized() && child->geometry().bottom() >= limit && child->y() < lowestTop)
            child->resize(child->width(), limit - child->y());
    }
}

// The topmost first, and none of them maximized any more.
QList<QMdiSubWindow*> ChildArea::WindowsToArrange()
{
    QList<QMdiSubWindow*> windows;
    // Qt lists the topmost window last, so prepending reverses the order.
    for (QMdiSubWindow* child : subWindowList(StackingOrder)) {
        if (child->isVisible() && !child->isMinimized())
            windows.prepend(child);
    }
    for (QMdiSubWindow* child : windows) {
        if (child->isMaximized())
            child->showNormal();
    }
    return windows;
}

} // namespace korva
