// Lets the user drag buttons onto, along and off the toolbars while a dialog with a palette is open.
#pragma once

#include "app/commands/command.h"

#include <QList>
#include <QPoint>

#include <optional>

class QDropEvent;
class QMouseEvent;
class QWindow;

namespace korva {

class CCmdToolBar;

struct ToolbarPlace {
    CCmdToolBar* toolbar = nullptr; // null for the palette, and for anywhere else off the toolbars
    int position = 0;
};

// Changes the toolbars as a drag of the command from the one place to the other asks.
void DropButton(Command command, ToolbarPlace from, ToolbarPlace to);

// A window under a modal dialog gets no input at all, so the dialog cannot be modal in Qt's sense. While the
// editor lives it takes the frame's input instead, and uses it for nothing but dragging.
class ToolbarEditor : public QObject {
public:
    ToolbarEditor(QWidget& dialog, QList<CCmdToolBar*> toolbars);
    ~ToolbarEditor() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        Command command;
        ToolbarPlace from;
        QPoint start;
        std::optional<ToolbarPlace> to;
    };

    bool IsBlocked(const QWindow& window) const;
    void BeginDrag(QWidget& window, const QMouseEvent& press);
    void OnMouseMove(const QMouseEvent& move);
    void EndDrag();
    void OnDragOver(const QWidget& window, QDropEvent& event);
    ToolbarPlace PlaceAt(const QWidget& window, QPoint point) const;
    void MarkPlace(ToolbarPlace place);

    QWidget& dialog_;
    QWidget& frame_;
    QList<CCmdToolBar*> toolbars_;
    QWidget* marker_;
    std::optional<Drag> drag_; // from the press on a button to its release
    bool dragging_ = false;
};

} // namespace korva
