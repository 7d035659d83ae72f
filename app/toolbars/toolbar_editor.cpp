/*
 * Turns mouse input on the dialog and the frame into moves of toolbar buttons. The
 * application-wide event filter notes a press on a button, starts a Qt drag once the pointer has
 * moved far enough, and marks the place under it. A drop only records its target in drag_; EndDrag
 * clears the state when the drag is over and then calls DropButton. Meanwhile the filter withholds
 * other input from the frame and its non-modal child windows.
 */
#include "app/toolbars/toolbar_editor.h"

#include "app/toolbars/cmd_tool_bar.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

namespace korva {
namespace {

constexpr char kMimeType[] = "application/x-korva-toolbar-button";
// A move of 2 by 2 pixels gives 8 and starts the drag, while 2 by 1 gives 5 and does not.
constexpr int kSquaredDistanceToStart = 8;
constexpr int kMarkerWidth = 2;

// A button on a toolbar may be disabled, flat or pressed; the one under the pointer is none of these.
QPixmap DragPicture(ButtonStyle style, Command command)
{
    return CommandButton(style, command).grab();
}

} // namespace

void DropButton(Command command, ToolbarPlace from, ToolbarPlace to)
{
    // Positions are those before the change. With A B C D, moving B from 1 to 3 inserts it to give
    // A B C B D, and removing position 1 leaves A C B D. Moving C from 2 to 0 gives C A B C D, so
    // the old C is now at 3, hence the increment.
    if (to.toolbar && to.toolbar == from.toolbar) {
        if (to.position == from.position)
            return;
        // A button dropped just right of its own place stays there and gets a separator in front
        // of it.
        if (to.position == from.position + 1) {
            to.toolbar->InsertButton(from.position, kSeparator);
            return;
        }
        if (to.position < from.position)
            ++from.position;
    }
    // Inserting comes before removing, so that a button whose insertion fails is not lost from its
    // old place. Without a target toolbar the button is only removed.
    if (to.toolbar && !to.toolbar->InsertButton(to.position, command))
        return;
    if (from.toolbar)
        from.toolbar->RemoveButton(from.position);
}

// The frame is taken from the list before the list is moved from, which relies on frame_ being
// declared before toolbars_.
ToolbarEditor::ToolbarEditor(QWidget& dialog, QList<CCmdToolBar*> toolbars)
    : dialog_(dialog),
      frame_(*toolbars.front()->window()),
      toolbars_(std::move(toolbars)),
      marker_(new QWidget(&frame_))
{
    marker_->setBackgroundRole(QPalette::Highlight);
    marker_->setAutoFillBackground(true);
    qApp->installEventFilter(this);
}

ToolbarEditor::~ToolbarEditor()
{
    // The marker is a child of the frame, so it would otherwise remain there after the editor has
    // gone.
    delete marker_;
}

// Events are taken where they enter a top-level window, before any widget sees them.
bool ToolbarEditor::eventFilter(QObject* watched, QEvent* event)
{
    const auto* handle = qobject_cast<QWindow*>(watched);
    const bool blocked = handle && IsBlocked(*handle);
    if (!blocked && watched != dialog_.windowHandle())
        return false;
    // Null stands for a blocked window other than the frame: its input is swallowed, but no drag
    // can start or end there.
    QWidget* window = blocked ? (watched == frame_.windowHandle() ? &frame_ : nullptr) : &dialog_;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (window)
            BeginDrag(*window, *static_cast<QMouseEvent*>(event));
        return blocked;
    case QEvent::MouseMove:
        // Until a button has been pressed, moves reach the dialog as usual. While a drag runs,
        // drag_ must not be touched from here.
        if (!drag_ || dragging_)
            return blocked;
        OnMouseMove(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        // A release before the drag has started was a plain click. Later, EndDrag still needs
        // drag_ and clears it itself.
        if (!dragging_)
            drag_.reset();
        return blocked;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Drags that did not start here are swallowed without effect.
        if (window && dragging_)
            OnDragOver(*window, *static_cast<QDropEvent*>(event));
        return true;
    case QEvent::DragLeave:
        marker_->hide();
        return true;
    case QEvent::FocusIn:
        if (blocked)
            dialog_.activateWindow();
        return false;
    case QEvent::Close:
        // A blocked window refuses to close at the user's request, which arrives as a spontaneous
        // event, but the program can still close it.
        event->setAccepted(!blocked || !event->spontaneous());
        return !event->isAccepted();
    case QEvent::ShortcutOverride:
        // Accepting the override tells Qt not to treat the key as a shortcut.
        if (blocked)
            event->accept();
        return blocked;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
        return blocked;
    default:
        return false;
    }
}

bool ToolbarEditor::IsBlocked(const QWindow& window) const
{
    const QWindow* frame = frame_.windowHandle();
    // Modal windows owned by the frame stay usable, since a message box has to be answered.
    return &window == frame ||
           (window.transientParent() == frame && &window != dialog_.windowHandle() && !window.isModal());
}

void ToolbarEditor::BeginDrag(QWidget& window, const QMouseEvent& press)
{
    drag_.reset();
    if (press.button() != Qt::LeftButton)
        return;
    const QPoint point = press.position().toPoint();
    const QPoint start = press.globalPosition().toPoint();
    if (&window == &dialog_) {
        if (const auto* button = qobject_cast<CommandButton*>(window.childAt(point)))
            drag_ = {.command = button->GetCommand(), .start = start};
    } else if (CCmdToolBar* toolbar = PlaceAt(window, point).toolbar) {
        // PlaceAt finds the toolbar, but its position is a gap to drop into, so HitTest asks for
        // the button itself. An item that cannot be moved yields no command and starts no drag.
        const std::optional<int> position = toolbar->HitTest(toolbar->mapFrom(&window, point));
        if (const auto command = position ? toolbar->GetCommandAt(*position) : std::nullopt)
            drag_ = {.command = *command, .from = {toolbar, *position}, .start = start};
    }
}

void ToolbarEditor::OnMouseMove(const QMouseEvent& move)
{
    const QPoint moved = move.globalPosition().toPoint() - drag_->start;
    // The button is no longer held, so its release was missed and the press is forgotten.
    if (!move.buttons().testFlag(Qt::LeftButton))
        return drag_.reset();
    if (QPoint::dotProduct(moved, moved) < kSquaredDistanceToStart)
        return;

    const auto [toolbar, position] = drag_->from;
    const QPixmap picture = drag_->command == kSeparator
                                ? toolbar->grab(toolbar->ButtonRect(position))
                                : DragPicture(toolbars_.front()->Style(), drag_->command);
    auto* data = new QMimeData;
    data->setData(kMimeType, QByteArray::number(static_cast<int>(drag_->command)));
    auto* drag = new QDrag(&dialog_);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    // The picture hangs below the pointer, where it does not hide the marker.
    drag->setHotSpot({qRound(picture.deviceIndependentSize().width() / 2), 0});
    // exec() returns only when the drag is over. Until then the filter uses this flag to recognise
    // the drag events as its own.
    dragging_ = true;
    drag->exec(Qt::MoveAction);
    EndDrag();
}

// The toolbars change only now that the pointer is free again, because a change may raise a message.
void ToolbarEditor::EndDrag()
{
    // The state is cleared before any toolbar changes, so the editor is idle if a message then
    // runs its own event loop.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    dragging_ = false;
    marker_->hide();
    // The drag swallows the release that would have raised the pressed palette button.
    for (CommandButton* button : dialog_.findChildren<CommandButton*>())
        button->setDown(false);
    // An empty target means that the drag was cancelled or ended outside the dialog and the frame,
    // and nothing changes. A target with a null toolbar is a drop off the toolbars, which removes
    // the button.
    if (drag.to)
        DropButton(drag.command, drag.from, *drag.to);
}

void ToolbarEditor::OnDragOver(const QWidget& window, QDropEvent& event)
{
    const ToolbarPlace place = PlaceAt(window, event.position().toPoint());
    MarkPlace(place);
    // Places off the toolbars are accepted too, since dropping there is how a button is removed.
    event.acceptProposedAction();
    if (event.type() == QEvent::Drop)
        drag_->to = place;
}

ToolbarPlace ToolbarEditor::PlaceAt(const QWidget& window, QPoint point) const
{
    if (&window != &frame_)
        return {};
    for (CCmdToolBar* toolbar : toolbars_) {
        if (const std::optional<int> position = toolbar->DropPosition(toolbar->mapFrom(&frame_, point)))
            return {toolbar, *position};
    }
    return {};
}

void ToolbarEditor::MarkPlace(ToolbarPlace place)
{
    marker_->setVisible(place.toolbar);
    if (!place.toolbar)
        return;
    // The marker stands at the right edge of the button before the gap, so position 3 uses button
    // 2. This also works after the last button, where no widget has that position.
    const int x = place.position == 0 ? place.toolbar->ButtonRect(0).left()
                                      : place.toolbar->ButtonRect(place.position - 1).right();
    marker_->setGeometry(
        QRect(place.toolbar->mapTo(&frame_, QPoint(x, 0)), QSize(kMarkerWidth, place.toolbar->height())));
    marker_->raise();
}

} // namespace korva
