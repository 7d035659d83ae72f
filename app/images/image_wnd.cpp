/*
 * Runs the subwindow of one image: places it, carries out commands on it and keeps its command
 * states current. Zoom commands change the view and rotation commands the image, after which
 * ShowView() redraws and updates the zoom menu. Moving and resizing feed the record's placement,
 * from which the next window for the image starts; placing_ marks geometry changes made here, so
 * that the event handlers do not take them for the user's. Minimizing releases the pixels, and
 * leaving the icon decodes them again. Closing is left to the record, which deletes the window
 * afterwards.
 */
#include "app/images/image_wnd.h"

#include "app/commands/command_table.h"
#include "app/images/full_screen_wnd.h"
#include "app/images/image_canvas.h"
#include "app/images/image_layout.h"
#include "app/images/image_manager.h"
#include "app/images/image_preferences.h"
#include "app/images/image_size_dlg.h"
#include "app/support/debug_log.h"
#include "app/support/messages.h"
#include "platform/desktop/icons.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QScopedValueRollback>

namespace korva {
namespace {

using enum Command;

// To the window itself, when it was restored from an icon and its image could not be decoded.
struct UWM_IMAGETITLE {
    static constexpr int kType = 0x504;
    ImageError error;
};

struct ZoomPreset {
    Command command;
    int percent;
};

// Restore has to stay behind Zoom100: ZoomMenuItem() takes the first entry with a matching
// percentage, and both have 100.
constexpr ZoomPreset kZoomPresets[] = {{Zoom25, 25},   {Zoom50, 50},   {Zoom75, 75},   {Zoom100, 100},
                                       {Zoom125, 125}, {Zoom150, 150}, {Zoom200, 200}, {Restore, 100}};

constexpr std::pair<Command, Rotation> kRotations[] = {{RotateOriginal, Rotation::None},
                                                       {Rotate90, Rotation::Quarter},
                                                       {Rotate180, Rotation::Half},
                                                       {Rotate270, Rotation::ThreeQuarters}};

constexpr Command kViewCommands[] = {
    Enlarge, Reduce,  Restore,   Zoom25,   Zoom50,    Zoom75,    Zoom100,        Zoom125,
    Zoom150, Zoom200, ZoomOther, Rotate90, Rotate180, Rotate270, RotateOriginal, FitImageToWindow};

// Masks out the other state bits, such as the active one, so that activation does not pass for a
// change of size.
constexpr Qt::WindowStates kSizeStates = Qt::WindowMinimized | Qt::WindowMaximized;

// Zoom 70 rounds to 50% and gives Zoom50. Zoom 110 is 120%, which no preset has, and gives
// ZoomOther.
Command ZoomMenuItem(int zoom)
{
    const auto* preset = std::ranges::find(kZoomPresets, PercentOfZoom(zoom), &ZoomPreset::percent);
    return preset != std::end(kZoomPresets) ? preset->command : ZoomOther;
}

} // namespace

CImageWnd::CImageWnd(ImageRecord& record)
    : record_(record), frame_(record.Manager().Frame()), canvas_(new ImageCanvas(record, frame_))
{
    setObjectName(Format("image%d", record.Image().Number()));
    setWindowIcon(LoadIcon("image-window"));
    // The subwindow takes ownership of the canvas, and the area that of the subwindow.
    setWidget(canvas_);
    frame_.MdiArea().addSubWindow(this);
    connect(canvas_, &ImageCanvas::SelectionChanged, this, &CImageWnd::UpdateCommandStates);
    activation_ =
        connect(&frame_.MdiArea(), &QMdiArea::subWindowActivated, this, &CImageWnd::OnActivationChanged);
}

CImageWnd::~CImageWnd()
{
    // The area announces the next active window while the base class goes.
    disconnect(activation_);
}

void CImageWnd::ShowAndRegister(Qt::WindowState state)
{
    frame_.States().AddCommandStateWindow(this, record_.Manager().Group(), false);
    frame_.States().SetWindowImageToolbar(this, true);
    // Before the window is placed, for the image toolbar takes some of the room.
    frame_.States().ActivateCommandStateWindow(this);
    // Applies the style before Refresh() measures the margins.
    ensurePolished();
    // An image shown before gets its old place back. Otherwise Refresh() finds one, if the image
    // is decoded.
    if (!record_.placement.normal.isNull())
        setGeometry(record_.placement.normal);
    Refresh();

    // The area would hand the maximized state on to whichever window is activated next.
    QMdiSubWindow* previous = frame_.MdiArea().currentSubWindow();
    if (state != Qt::WindowMaximized && previous && previous->isMaximized())
        previous->showNormal();
    show();
    if (state != Qt::WindowNoState)
        setWindowState(state);
    frame_.MdiArea().setActiveSubWindow(this);
    // From here on, moves and resizes count as the user's and update the placement.
    placing_ = false;
}

void CImageWnd::Activate()
{
    if (isMinimized())
        showNormal();
    frame_.MdiArea().setActiveSubWindow(this);
    canvas_->setFocus();
}

void CImageWnd::Refresh()
{
    setWindowTitle(record_.Image().Name());
    // Fits the window only once, when the size is first known. A minimized or maximized window has
    // no normal geometry to fit, so the placement stays null until a later call.
    if (record_.placement.normal.isNull() && record_.Image().IsDecoded() && IsNormal())
        FitToImageAt(record_.Manager().TakeWindowPosition(contentsMargins().top()));
    canvas_->Refresh();
    UpdateCommandStates();
}

bool CImageWnd::OnCommand(Command command)
{
    switch (command) {
    case Command::Copy:
        Copy();
        return true;
    case ViewFullScreen:
        CFullScreenWnd::Open(record_.Manager(), *this);
        return true;
    case FitWindowToImage:
        if (IsNormal())
            FitToImageAt(pos());
        return true;
    case GoToText:
        record_.Manager().GoToText();
        return true;
    default:
        // The handlers are tried in turn, each returning false for a command that is not its own.
        return OnZoomCommand(command) || OnRotateCommand(command) || ForwardToSession(command);
    }
}

bool CImageWnd::OnZoomCommand(Command command)
{
    const auto* preset = std::ranges::find(kZoomPresets, command, &ZoomPreset::command);
    if (preset != std::end(kZoomPresets)) {
        View().SetZoom(ZoomOfPercent(preset->percent));
    } else if (command == FitImageToWindow) {
        View().FitToClient();
    } else if (command == EnlargeSelection) {
        // Without a selection the command does nothing, but still counts as handled.
        if (canvas_->Selection())
            View().EnlargeSelection(*canvas_->Selection());
    } else if (command == Enlarge || command == Reduce) {
        // At the limit the view is unchanged, so there is nothing to redraw.
        if (!(command == Enlarge ? View().Enlarge() : View().Reduce())) {
            canvas_->ClearSelection();
            ShowMessage(Text::ZoomLimitReached, this);
            return true;
        }
    } else if (command == ZoomOther) {
        // Redraws by itself, and only after OK.
        AskForZoom();
        return true;
    } else {
        return false;
    }
    ShowView();
    return true;
}

bool CImageWnd::OnRotateCommand(Command command)
{
    const auto* found = std::ranges::find(kRotations, command, &std::pair<Command, Rotation>::first);
    if (found == std::end(kRotations))
        return false;
    // The angles are absolute: Rotate90 given twice leaves the image at 90 degrees.
    record_.Image().SetRotation(found->second);
    ShowView();
    return true;
}

bool CImageWnd::ForwardToSession(Command command)
{
    const CommandInfo* info = FindCommand(command);
    ImageOwner* session = record_.Manager().Session();
    // Only commands of the group scope and ResendImage go to the session. Saved images without a
    // session get false here.
    if (!session || !info || (info->scope != Scope::Group && command != ResendImage))
        return false;
    canvas_->ClearSelection();
    return session->Commands().OnCommand(command);
}

void CImageWnd::AskForZoom()
{
    canvas_->ClearSelection();
    // The window may be deleted while the dialog runs its event loop, so it is touched afterwards
    // only if the pointer still holds.
    const QPointer self(this);
    CImageSizeDlg dialog(PercentOfZoom(View().GetZoom()), this);
    if (dialog.exec() == QDialog::Accepted && self) {
        View().SetZoom(ZoomOfPercent(dialog.Percent()));
        ShowView();
    }
}

void CImageWnd::Copy()
{
    // The pixels may have been released, as they are for an icon, where Copy stays enabled. A
    // failure to decode is not reported here; the message depends on the copy alone.
    record_.Decompress();
    if (!record_.Image().CopyToClipboard(canvas_->Selection()))
        ShowMessage(Text::ImageCopyFailed, this);
}

void CImageWnd::ShowView()
{
    canvas_->Refresh();
    frame_.CheckZoomCommand(ZoomMenuItem(View().GetZoom()));
}

void CImageWnd::OnActivationChanged(const QMdiSubWindow* active)
{
    if (active == this) {
        frame_.States().ActivateCommandStateWindow(this);
        frame_.CheckZoomCommand(ZoomMenuItem(View().GetZoom()));
        // Lets the manager know which image is now the current one.
        record_.Manager().OnImageActivated(record_.Image().Number());
    } else if (active) {
        // Another window became active. When none is, the pointer is null and the selection stays.
        canvas_->ClearSelection();
    }
}

void CImageWnd::OnLeavingIcon()
{
    // This runs inside the handling of the state change, so returning to the icon and reporting
    // the error are put off to customEvent().
    if (const ImageError error = record_.Decompress(); error != ImageError::None)
        return Post(*this, UWM_IMAGETITLE{error});
    Refresh();
    frame_.FitChildWindows();
}

void CImageWnd::UpdateCommandStates()
{
    CommandStates& states = frame_.States();
    // An icon shows no image to zoom or turn.
    for (const Command command : kViewCommands)
        states.SetCommandEnabled(this, command, !isMinimized());
    for (const Command command : {Command::Copy, ViewFullScreen})
        states.EnableCommand(this, command);
    // Both need the session that the images came from, which saved images do not have.
    for (const Command command : {GoToText, ResendImage})
        states.SetCommandEnabled(this, command, !record_.Manager().IsSavedImagesMode());
    states.SetCommandEnabled(this, FitWindowToImage, IsNormal());
    states.SetCommandEnabled(this, EnlargeSelection, canvas_->Selection().has_value());
    // Comes last, so that the states set above take effect together.
    states.ApplyCommandStates(this);
}

void CImageWnd::FitToImageAt(QPoint position)
{
    const QScopedValueRollback placing(placing_, true);
    const QRect fitted = ImageWindowRect(View(), position, contentsMargins(), frame_.GetChildArea().size());
    // A small image may need less than the window's minimum width. The extra width goes to the
    // left, so the right edge stays: at 300 with width 100 and a minimum of 160, the window starts
    // at 240. The next step moves it back to 0 if that puts it off the left side.
    const QSize size = fitted.size().expandedTo(minimumSizeHint());
    record_.placement.normal = {fitted.topLeft() - QPoint(size.width() - fitted.width(), 0), size};
    record_.placement.normal.moveLeft(std::max(0, record_.placement.normal.left()));
    setGeometry(record_.placement.normal);
}

// The edges that are not being dragged stay where they are.
void CImageWnd::CutToImage()
{
    const QScopedValueRollback placing(placing_, true);
    // Still the geometry from before this resize, as resizeEvent() stores the new one only after
    // the cut.
    const QRect before = record_.placement.normal;
    const QSize client = View().ClientSizeWithin(contentsRect().size());
    QRect cut(pos(), client.grownBy(contentsMargins()).expandedTo(minimumSizeHint()));
    // The left edge moved and the right one did not, so the left is being dragged. Cutting the
    // width from the position alone would pull the right edge along.
    if (x() != before.left() && geometry().right() == before.right())
        cut.moveRight(before.right());
    if (y() != before.top() && geometry().bottom() == before.bottom())
        cut.moveBottom(before.bottom());
    setGeometry(cut);
}

void CImageWnd::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return QMdiSubWindow::changeEvent(event);

    const Qt::WindowStates before = std::exchange(shownState_, windowState() & kSizeStates);
    const Qt::WindowStates after = shownState_;
    {
        // The base class may change the geometry while it handles the new state, and that must not
        // overwrite the normal placement.
        const QScopedValueRollback placing(placing_, true);
        QMdiSubWindow::changeEvent(event);
    }
    if (before == after)
        return;
    // The decoded pixels are not needed for an icon; OnLeavingIcon() brings them back.
    if (isMinimized())
        record_.Image().Release();
    else if (before & Qt::WindowMinimized)
        OnLeavingIcon();
    canvas_->ClearSelection();
    UpdateCommandStates();
}

void CImageWnd::closeEvent(QCloseEvent* event)
{
    // The click on the close box is still being handled, so the window cannot go yet.
    event->ignore();
    // With the record as context, the call is dropped if the record is destroyed first.
    QMetaObject::invokeMethod(
        &record_, [record = &record_] { record->CloseToGhost(ImageRecord::Pixels::Release); },
        Qt::QueuedConnection);
}

void CImageWnd::customEvent(QEvent* event)
{
    if (As<UWM_SETFOCUSCHILD>(event)) {
        canvas_->setFocus();
    } else if (const auto* failure = As<UWM_IMAGETITLE>(event)) {
        const CImage& image = record_.Image();
        // Back to the icon before the report, since there are no pixels to show behind it.
        showMinimized();
        NoteForImageDebug(Format("Failed opening icon for ImageWnd %d", image.Number()));
        ReportImageError(ErrorContext::Show, failure->error, image.Name(), image.GetPath());
    }
}

void CImageWnd::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    QRect& normal = record_.placement.normal;
    if (placing_ || !IsNormal() || normal.isNull())
        return;
    // With the size unchanged this is a plain move. Otherwise the top or left edge is being
    // dragged, and the offset grows by as much as the corner moved, which keeps the image still on
    // the screen: at offset 100, a left edge going from 50 to 80 gives 130. resizeEvent() applies
    // it.
    if (size() == normal.size())
        normal = geometry();
    else
        anchoredOffset_ = View().GetScrollOffset() + pos() - normal.topLeft();
}

void CImageWnd::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (placing_ || !IsNormal() || record_.placement.normal.isNull())
        return;
    // Used up here, so that a later resize from the right or bottom does not apply an old offset.
    const std::optional<QPoint> offset = std::exchange(anchoredOffset_, std::nullopt);
    // With a single window for all images, the size the user gives it is kept, even if it is
    // larger than the image.
    if (!ImagePrefs().SingleImgMode) {
        CutToImage();
        View().SetScrollOffset(offset.value_or(View().GetScrollOffset()));
        canvas_->Refresh();
    }
    // Stored after the cut, whose own events were ignored, so that the next drag is compared with
    // the final geometry.
    record_.placement.normal = geometry();
}

} // namespace korva
