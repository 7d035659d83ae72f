// Shows the screen's cells with the selection and the caret, scrolls them, and selects with the mouse.
#pragma once

#include "app/session/screen_editor.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QRawFont>
#include <QTimer>

#include <array>

namespace korva {

class ScreenView : public QAbstractScrollArea {
    Q_OBJECT

public:
    ScreenView(const ScreenGrid& grid, ScreenEditor& editor);

    // Notes that something has changed. However often that is, the rows that differ are painted at most once
    // for each frame of the display.
    void Refresh()
    {
        if (!refreshPending_)
            ScheduleRefresh();
    }

    // Both read the display settings anew.
    void OnScreenFontChanged();
    void OnRepaintScreen();

    CellRange VisibleRows() const;
    // In the viewport.
    QRect CellRect(int index) const;

signals:
    void SelectionDoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int columns, int rows) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    enum class Ink : char { Normal, Bold, Selected };

    struct Glyph {
        char character = ' ';
        Ink ink = Ink::Normal;

        bool operator==(const Glyph&) const = default;
    };

    struct Hit {
        int cell;
        int edge; // the nearer of the cell's two
    };

    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);
    // These two only during a drag.
    void OnMouseMove(QPoint point);
    void OnLButtonUp(QPoint point);

    void ScheduleRefresh();
    void ShowChanges();
    void TakeChangedRows();
    Glyph GlyphAt(int index) const;
    void UpdateScrollSizes();
    void ScrollToCaret();
    void PlaceCaret();
    void PaintRun(QPainter& painter, QPoint corner, std::span<const Glyph> run) const;
    QPoint Origin() const;
    Hit HitAt(QPoint point) const;

    const ScreenGrid& grid_;
    ScreenEditor& editor_;

    std::vector<Glyph> shown_; // the screen as of the last refresh, which is what is painted
    int shownColumns_ = 0;
    bool refreshPending_ = false;
    bool followCaret_ = false;
    QTimer refreshTimer_;
    QElapsedTimer sinceRefresh_;

    QRawFont rawFont_;
    std::array<quint32, 256> glyphIndexes_{};
    QSize cellSize_;
    int ascent_ = 0;
    QColor background_;
    QColor normalText_;
    QColor boldText_;

    std::optional<int> caretCell_; // nothing while the caret is hidden
    bool caretLit_ = true;
    QTimer blinkTimer_;

    std::optional<Hit> dragAnchor_;
    bool ignoreClick_ = false;
    bool clickIgnored_ = false;
};

} // namespace korva
