// The main frame's MDI area, with the ways in which it arranges its windows.
#pragma once

#include <QMdiArea>

namespace korva {

class ChildArea : public QMdiArea {
public:
    ChildArea();

    // Qt::Horizontal gives windows as wide as the area, one above another.
    void Tile(Qt::Orientation orientation);
    void Cascade();
    // Shortens the windows that reach below the limit.
    void FitChildWindows(int limit);

private:
    QList<QMdiSubWindow*> WindowsToArrange();
};

} // namespace korva
