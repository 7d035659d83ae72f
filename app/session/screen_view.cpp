/*
 * Paints a copy of the grid's cells and turns mouse events into calls on the editor. The editor's
 * signals lead to Refresh, which starts a timer; when that fires, ShowChanges compares the grid
 * with shown_, marks the rows that differ for painting and places the caret. paintEvent reads
 * shown_ and never the grid, so a paint between two refreshes still shows the state of the last
 * one. Mouse positions pass through HitAt, which depends on the scroll bars and the cell size, so
 * the font must be loaded before anything else is measured.
 */
#include "app/session/screen_view.h"

#include "app/support/events.h"
#include "app/support/fonts.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QApplication>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace korva {
namespace {

// The click that activates the window has been delivered by the time that this arrives.
struct UWM_ENDFOCUSCLICK {
    static constexpr int kType = 0x493;
};

constexpr QPoint kMargin(4, 2);
constexpr int kThinCaretWidth = 2;
constexpr double kLowestRefreshRate = 30;

// Scrolls as little as will bring the row or column into view.
void Reveal(QScrollBar& bar, int position)
{
    // With 24 rows in view from row 0, position 30 gives the range 7 to 30, so the bar goes to 7
    // and row 30 becomes the last in view. The page step must be at least 1, or the range would be
    // reversed.
    bar.setValue(std::clamp(bar.value(), position - bar.pageStep() + 1, position));
}

void StepTowards(QScrollBar& bar, int position, int extent)
{
    if (position < 0)
        bar.triggerAction(QScrollBar::SliderSingleStepSub);
    else if (position >= extent)
        bar.triggerAction(QScrollBar::SliderSingleStepAdd);
}

} // namespace

ScreenView::ScreenView(const ScreenGrid& grid, ScreenEditor& editor) : grid_(grid), editor_(editor)
{
    setObjectName("screen");
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, &ScreenView::ShowChanges);
    connect(&blinkTimer_, &QTimer::timeout, this, [this] {
        caretLit_ = !caretLit_;
        viewport()->update(CellRect(caretCell_.value_or(0)));
    });
    connect(&editor, &ScreenEditor::Changed, this, &ScreenView::Refresh);
    connect(&editor, &ScreenEditor::CaretMoved, this, [this] {
        // The scrolling itself waits for ShowChanges, which first makes the scroll ranges fit the
        // grid.
        followCaret_ = true;
        Refresh();
    });

    OnScreenFontChanged();
    OnRepaintScreen();
    // Gives shownColumns_ its first value above 0, which CellRect needs as a divisor, and starts
    // the clock that ScheduleRefresh reads.
    ShowChanges();
}

void ScreenView::OnScreenFontChanged()
{
    setFont(ToFont(Settings().display.screenFont));
    const QFontMetricsF metrics(font());
    ascent_ = qRound(metrics.ascent());
    // At least one pixel each way, because both sizes are used as divisors.
    cellSize_ = QSizeF(metrics.horizontalAdvance('M'), metrics.height()).toSize().expandedTo({1, 1});

    rawFont_ = QRawFont::fromFont(font());
    for (int code = 0; code < std::ssize(glyphIndexes_); ++code) {
        const QChar character = QChar::isPrint(code) ? QChar(code) : QChar(' ');
        glyphIndexes_[code] = rawFont_.glyphIndexesForString(character).value(0);
    }
    UpdateScrollSizes();
    viewport()->update();
}

void ScreenView::OnRepaintScreen()
{
    const DisplaySettings& display = Settings().display;
    background_ = QColor(ColorIndexToRGB(display.backgroundColor));
    normalText_ = QColor(ColorIndexToRGB(display.normalTextColor));
    boldText_ = QColor(ColorIndexToRGB(display.boldTextColor));
    viewport()->update();
}

CellRange ScreenView::VisibleRows() const
{
    const QScrollBar& bar = *verticalScrollBar();
    return {bar.value(), bar.value() + bar.pageStep() - 1};
}

QRect ScreenView::CellRect(int index) const
{
    // Using shownColumns_ and not the grid's own number keeps this in step with what is painted
    // until the next refresh. Index 165 in 80 columns is row 2, column 5.
    const QPoint offset(index % shownColumns_ * cellSize_.width(),
                        index / shownColumns_ * cellSize_.height());
    return {Origin() + offset, cellSize_};
}

// Where the first cell lies, in view or not.
QPoint ScreenView::Origin() const
{
    return kMargin - QPoint(horizontalScrollBar()->value() * cellSize_.width(),
                            verticalScrollBar()->value() * cellSize_.height());
}

ScreenView::Hit ScreenView::HitAt(QPoint point) const
{
    point -= Origin();
    const int row = std::clamp(point.y() / cellSize_.height(), 0, grid_.Rows() - 1);
    const int column = std::clamp(point.x() / cellSize_.width(), 0, grid_.Columns() - 1);
    // In cells 10 pixels wide, x = 27 lies 7 pixels into column 2, so the nearer edge is 3. In the
    // last column, the right edge has the same number as the first cell of the next row.
    const bool inRightHalf = point.x() - column * cellSize_.width() > cellSize_.width() / 2;
    const int cell = row * grid_.Columns() + column;
    return {cell, cell + inRightHalf};
}

void ScreenView::ScheduleRefresh()
{
    const int frame = qRound(1000 / std::max(screen()->refreshRate(), kLowestRefreshRate));
    refreshPending_ = true;
    // At 60 Hz a frame is 17 ms: 5 ms after the last refresh this waits 12 ms, and after a longer
    // pause 0, which means as soon as control is back in the event loop.
    refreshTimer_.start(std::chrono::milliseconds(std::max<qint64>(0, frame - sinceRefresh_.elapsed())));
}

void ScreenView::ShowChanges()
{
    refreshPending_ = false;
    sinceRefresh_.start();
    if (shownColumns_ != grid_.Columns() || std::ssize(shown_) != grid_.Count()) {
        shownColumns_ = grid_.Columns();
        shown_.resize(grid_.Count());
        UpdateScrollSizes();
        viewport()->update();
    }
    if (std::exchange(followCaret_, false))
        ScrollToCaret();
    TakeChangedRows();
    PlaceCaret();
}

void ScreenView::TakeChangedRows()
{
    for (int start = 0; start < grid_.Count(); start += shownColumns_) {
        bool changed = false;
        for (int index = start; index < start + shownColumns_; ++index) {
            const Glyph glyph = GlyphAt(index);
            // The |= makes sure that every glyph is stored. A short-circuiting || would stop at
            // the first difference and leave the rest of the row in shown_ out of date.
            changed |= std::exchange(shown_[index], glyph) != glyph;
        }
        if (changed)
            viewport()->update(0, CellRect(start).top(), viewport()->width(), cellSize_.height());
    }
}

ScreenView::Glyph ScreenView::GlyphAt(int index) const
{
    const Cell& cell = grid_.Cells()[index];
    const char character = cell.character != 0 ? grid_.Shown(cell) : ' ';
    // The selection is tested before bold, so bold text loses its own colour while it is selected.
    if (editor_.Selection() && editor_.Selection()->Contains(index))
        return {character, Ink::Selected};
    return {character, cell.bold ? Ink::Bold : Ink::Normal};
}

void ScreenView::UpdateScrollSizes()
{
    const QSize room = maximumViewportSize() - QSize(kMargin.x(), kMargin.y());
    int columns = grid_.Columns();
    int rows = grid_.Rows();
    // One bar can take the room that makes the other necessary, so their influence needs passes to settle.
    for (int pass = 0; pass < 3; ++pass) {
        // Take cells of 10 by 20, bars 15 thick, a grid of 80 columns by 24 rows and room of 800
        // by 470. The first pass gives 80 columns and 23 rows; the second allows for the vertical
        // bar and gives 78 columns; the third allows for the horizontal bar too and gives 22 rows.
        const int barWidth = rows < grid_.Rows() ? verticalScrollBar()->sizeHint().width() : 0;
        const int barHeight = columns < grid_.Columns() ? horizontalScrollBar()->sizeHint().height() : 0;
        columns = std::max(1, (room.width() - barWidth) / cellSize_.width());
        rows = std::max(1, (room.height() - barHeight) / cellSize_.height());
    }
    horizontalScrollBar()->setPageStep(columns);
    horizontalScrollBar()->setMaximum(std::max(0, grid_.Columns() - columns));
    verticalScrollBar()->setPageStep(rows);
    verticalScrollBar()->setMaximum(std::max(0, grid_.Rows() - rows));
}

void ScreenView::ScrollToCaret()
{
    Reveal(*horizontalScrollBar(), grid_.ColumnOf(editor_.Caret()));
    Reveal(*verticalScrollBar(), grid_.RowOf(editor_.Caret()));
}

void ScreenView::PlaceCaret()
{
    if (const auto old = std::exchange(caretCell_, {}))
        viewport()->update(CellRect(*old));
    blinkTimer_.stop();
    if (!hasFocus() || Status().busy || editor_.Selection() || dragAnchor_)
        return;
    caretCell_ = editor_.Caret();
    // Each refresh starts the blinking afresh with the caret lit, so it stays visible while it
    // moves.
    caretLit_ = true;
    viewport()->update(CellRect(*caretCell_));
    if (const int flashTime = QApplication::cursorFlashTime(); flashTime > 0)
        blinkTimer_.start(flashTime / 2);
}

void ScreenView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), background_);
    // Without the clip, cells scrolled out to the left or above would show in the margin.
    painter.setClipRect(QRect(kMargin, viewport()->size()));

    for (int start = 0; start < std::ssize(shown_); start += shownColumns_) {
        if (!event->region().intersects(CellRect(start) | CellRect(start + shownColumns_ - 1)))
            continue;
        const auto rowEnd = shown_.cbegin() + start + shownColumns_;
        for (auto run = shown_.cbegin() + start; run != rowEnd;) {
            const auto end = std::find_if(run, rowEnd, [&](Glyph glyph) { return glyph.ink != run->ink; });
            PaintRun(painter, CellRect(static_cast<int>(run - shown_.cbegin())).topLeft(), {run, end});
            run = end;
        }
    }

    if (!caretCell_ || !caretLit_)
        return;
    const QRect cell = CellRect(*caretCell_);
    if (editor_.InsertMode()) {
        painter.fillRect(QRect(cell.topLeft(), QSize(kThinCaretWidth, cell.height())), normalText_);
    } else {
        // Outside insert mode the caret is its own cell drawn again in the colours of a selection,
        // on top of the row painted above.
        const Glyph inverted{shown_[*caretCell_].character, Ink::Selected};
        PaintRun(painter, cell.topLeft(), {&inverted, 1});
    }
}

// Every glyph is placed on its own cell, so the columns stay straight whatever the font's advances are.
void ScreenView::PaintRun(QPainter& painter, QPoint corner, std::span<const Glyph> run) const
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    int width = 0;
    for (const Glyph& glyph : run) {
        if (glyph.character != ' ') {
            // The cast keeps codes from 128 up from becoming negative indexes where char is
            // signed.
            indexes << glyphIndexes_[static_cast<uchar>(glyph.character)];
            positions << QPointF(width, ascent_);
        }
        width += cellSize_.width();
    }

    const Ink ink = run.front().ink;
    if (ink == Ink::Selected)
        painter.fillRect(QRect(corner, QSize(width, cellSize_.height())), normalText_);
    if (indexes.isEmpty())
        return;
    QGlyphRun glyphs;
    glyphs.setRawFont(rawFont_);
    glyphs.setGlyphIndexes(indexes);
    glyphs.setPositions(positions);
    glyphs.setUnderline(font().underline());
    painter.setPen(ink == Ink::Selected ? background_ : ink == Ink::Bold ? boldText_ : normalText_);
    painter.drawGlyphRun(corner, glyphs);
}

void ScreenView::resizeEvent(QResizeEvent*)
{
    UpdateScrollSizes();
}

void ScreenView::scrollContentsBy(int columns, int rows)
{
    // The bars count cells, so the distances arrive in cells and become pixels here. The margin is
    // left out of the area that moves.
    viewport()->scroll(columns * cellSize_.width(), rows * cellSize_.height(),
                       viewport()->rect().adjusted(kMargin.x(), kMargin.y(), 0, 0));
}

void ScreenView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->pos());
    else if (event->buttons() == Qt::RightButton && !event->modifiers())
        OnRButtonDown(event->pos());
}

void ScreenView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragAnchor_)
        OnMouseMove(event->pos());
}

void ScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragAnchor_)
        OnLButtonUp(event->pos());
}

void ScreenView::OnLButtonDown(QPoint point)
{
    // Kept for mouseDoubleClickEvent, which must not act when the press before it was ignored.
    clickIgnored_ = Status().busy || ignoreClick_;
    if (Status().busy)
        Beep();
    if (clickIgnored_)
        return;
    const Hit hit = HitAt(point);
    dragAnchor_ = hit;
    editor_.ClearSelection();
    editor_.SetCaretCell(hit.cell);
}

void ScreenView::OnRButtonDown(QPoint point)
{
    if (Status().busy)
        return;
    editor_.ClearSelection();
    // HitAt gives the nearest cell even for a point outside the grid, so only the rectangle tells
    // whether the cell was really hit.
    if (const int cell = HitAt(point).cell; CellRect(cell).contains(point))
        editor_.SetCaretCell(cell);
}

void ScreenView::OnMouseMove(QPoint point)
{
    const QSize size = viewport()->size();
    // Drops a caret scroll that is still pending, which could pull the view back from where the
    // drag takes it.
    followCaret_ = false;
    // The bars move before HitAt is called, because its result depends on them. A pointer outside
    // the view thus selects as far as the row or column just revealed.
    StepTowards(*horizontalScrollBar(), point.x(), size.width());
    StepTowards(*verticalScrollBar(), point.y(), size.height());
    const QPoint inside(qBound(0, point.x(), size.width()), qBound(0, point.y(), size.height()));
    editor_.SelectBetween(dragAnchor_->edge, HitAt(inside).edge);
}

void ScreenView::OnLButtonUp(QPoint point)
{
    // The test is on the cell and not on the distance moved, so a drag that returns to its first
    // cell also ends in SelectWordAt.
    if (const int cell = HitAt(point).cell; cell == dragAnchor_->cell)
        editor_.SelectWordAt(cell);
    else
        OnMouseMove(point);
    dragAnchor_.reset();
    Refresh();
}

// Qt sends this in place of the second press, when the first release has already called
// SelectWordAt. With the left button no anchor is set, so the release that follows does nothing.
void ScreenView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        mousePressEvent(event);
    else if (Status().busy)
        Beep();
    else if (editor_.Selection() && !clickIgnored_)
        emit SelectionDoubleClicked();
}

void ScreenView::focusInEvent(QFocusEvent*)
{
    ignoreClick_ = true;
    // Posted and not done at once, so that ignoreClick_ still holds when the activating click
    // arrives.
    Post(*this, UWM_ENDFOCUSCLICK{});
    Refresh();
}

void ScreenView::focusOutEvent(QFocusEvent*)
{
    // The release may go to another window, so a drag is given up here.
    dragAnchor_.reset();
    Refresh();
}

void ScreenView::customEvent(QEvent* event)
{
    if (As<UWM_ENDFOCUSCLICK>(event))
        ignoreClick_ = false;
}

} // namespace korva
