/*
 * Shows an image's view in a scroll area and lets the user drag out a selection. Moving a scroll
 * bar writes the new offset into the view through scrollContentsBy, while Refresh goes the other
 * way and sets the bars from the view; settingBars_ stops the one from setting off the other. The
 * image is decoded when it is first painted. The selection is held in viewport coordinates, so it
 * is dropped whenever the view scrolls or changes size.
 */
#include "app/images/image_canvas.h"

#include "app/commands/workspace.h"
#include "app/images/image_record.h"
#include "app/support/messages.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

namespace korva {
namespace {

struct ScrollKey {
    VirtualKey key;
    Qt::Orientation direction;
    QAbstractSlider::SliderAction action;
};

// Home and End are listed without an action, so that ScrollWithKey uses them up and they do not
// reach the key map.
constexpr ScrollKey kScrollKeys[] = {
    {kKeyPageUp, Qt::Vertical, QAbstractSlider::SliderPageStepSub},
    {kKeyPageDown, Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
    {kKeyUp, Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
    {kKeyDown, Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
    {kKeyLeft, Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
    {kKeyRight, Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
    {kKeyHome, Qt::Vertical, QAbstractSlider::SliderNoAction},
    {kKeyEnd, Qt::Vertical, QAbstractSlider::SliderNoAction},
};

// The range has to be set before the position, because a scroll bar cuts its value to the range:
// with the range still 0 to 0, an offset of 120 would become 0.
Qt::ScrollBarPolicy SetUpBar(QScrollBar& bar, int range, int position, int line, int page)
{
    bar.setRange(0, range);
    bar.setValue(position);
    bar.setSingleStep(line);
    bar.setPageStep(page);
    return range > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

// Black on white, so that it shows on ink as on paper.
void DrawTracker(QPainter& painter, const QRect& selection)
{
    for (const QPen& pen : {QPen(Qt::white), QPen(Qt::black, 1, Qt::DotLine)}) {
        painter.setPen(pen);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size. Taking 1 off
        // keeps the frame of a 10 by 10 selection on its own pixels, 0 to 9.
        painter.drawRect(selection.adjusted(0, 0, -1, -1));
    }
}

} // namespace

ImageCanvas::ImageCanvas(ImageRecord& record, Workspace& workspace) : record_(record), workspace_(workspace)
{
    setObjectName("canvas");
    setFrameShape(NoFrame);
    viewport()->setBackgroundRole(QPalette::Mid);
    viewport()->setCursor(Qt::CrossCursor);
    // The size of its window is worked out from the view, before it has a size itself.
    View().SetClient(View().VisibleSize(), verticalScrollBar()->sizeHint().width());
}

void ImageCanvas::Refresh()
{
    ClearSelection();
    // Setting values and policies calls scrollContentsBy and resizeEvent back. Without the flag
    // they would overwrite the view's offset or start Refresh again from within.
    const QScopedValueRollback setting(settingBars_, true);
    const QSize range = View().ScrollRange();
    const QPoint offset = View().GetScrollOffset();
    const QSize line = View().LineStep();
    const QSize page = View().VisibleSize();
    setHorizontalScrollBarPolicy(
        SetUpBar(*horizontalScrollBar(), range.width(), offset.x(), line.width(), page.width()));
    setVerticalScrollBarPolicy(
        SetUpBar(*verticalScrollBar(), range.height(), offset.y(), line.height(), page.height()));
    viewport()->update();
}

// Ends a drag as well, so that moving the mouse on selects nothing until the next press.
void ImageCanvas::ClearSelection()
{
    dragStart_.reset();
    Select(std::nullopt);
}

void ImageCanvas::paintEvent(QPaintEvent* event)
{
    // Returns at once when the pixels are there. If decoding fails, Paint draws nothing and still
    // returns true, so no message box appears here.
    record_.Decompress();
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    // Once only, for the box would bring about another paint.
    if (!record_.Image().Paint(painter) && !std::exchange(paintFailed_, true))
        QTimer::singleShot(0, qApp, [] { ShowMessage(Text::ImageDisplayFailed); });
    // Drawn after the image, which would otherwise cover the frame.
    if (selection_)
        DrawTracker(painter, *selection_);
}

void ImageCanvas::resizeEvent(QResizeEvent*)
{
    if (settingBars_)
        return;
    // The size of the whole widget is passed along with the width of a bar, not the viewport's
    // size, which changes as the bars come and go.
    View().SetClient(size(), verticalScrollBar()->sizeHint().width());
    Refresh();
}

void ImageCanvas::scrollContentsBy(int, int)
{
    if (settingBars_)
        return;
    // Both offsets are read from the bars, so the distances that Qt passes are not needed.
    View().SetScrollOffset({horizontalScrollBar()->value(), verticalScrollBar()->value()});
    ClearSelection();
    viewport()->update();
}

void ImageCanvas::keyPressEvent(QKeyEvent* event)
{
    KeyStroke stroke = ToKeyStroke(*event);
    // Shift or Control alone leaves button help on; any other key ends it.
    if (stroke.key != kKeyShift && stroke.key != kKeyControl)
        workspace_.CancelButtonHelp();
    workspace_.KeyMap().TranslateKeypadKey(stroke);
    // With Alt held, a scroll key goes to the key map instead.
    if (!stroke.alt && ScrollWithKey(stroke.key))
        return;
    // Letters, digits and repeats are not dispatched. An event that is not accepted goes on to the
    // parent widget.
    event->setAccepted(!stroke.IsLetterOrDigit() && !event->isAutoRepeat() &&
                       workspace_.KeyMap().DispatchKey(stroke));
}

void ImageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    ClearSelection();
    // Has to follow ClearSelection, which resets the start of the drag.
    dragStart_ = event->pos();
}

void ImageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (dragStart_)
        Select(View().SelectionOf(*dragStart_, event->pos()));
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    // Takes in the last position before the drag ends; after the reset it would be ignored.
    mouseMoveEvent(event);
    dragStart_.reset();
}

ImageView& ImageCanvas::View()
{
    return record_.Image().View();
}

void ImageCanvas::Select(const std::optional<QRect>& selection)
{
    // SelectionChanged is sent for real changes only, so clearing an empty selection costs
    // nothing.
    if (selection == selection_)
        return;
    // Covers the old frame and the new one, so that the old one is wiped. An empty QRect adds
    // nothing to the union, but selection_ must still hold the old value here.
    viewport()->update(selection.value_or(QRect()) | selection_.value_or(QRect()));
    selection_ = selection;
    emit SelectionChanged();
}

bool ImageCanvas::ScrollWithKey(int key)
{
    const auto* found = std::ranges::find(kScrollKeys, key, &ScrollKey::key);
    if (found == std::end(kScrollKeys))
        return false;
    (found->direction == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar())
        ->triggerAction(found->action);
    return true;
}

} // namespace korva
