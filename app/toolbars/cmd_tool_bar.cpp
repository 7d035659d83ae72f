/*
 * Shows one toolbar row, built from its stored layout, and handles changes to it and the help for
 * its buttons. An edit is written to the settings first, and LoadButtons then rebuilds the whole
 * row from what is stored, so layout_ is never changed in place. widgets_ runs parallel to
 * layout_, but on the first row it has two more entries at the end: a separator and the button
 * that shows or hides the second row. Mouse moves over the bar and its widgets pass through one
 * event filter, which starts, moves or ends the balloon.
 */
#include "app/toolbars/cmd_tool_bar.h"

#include "app/support/messages.h"
#include "app/support/settings.h"
#include "app/toolbars/balloon_wnd.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace korva {
namespace {

constexpr int kSeparatorWidth = 12;
constexpr int kSmallSeparatorWidth = 10;
constexpr int kSeparatorInset = 6;
constexpr double kPicturesOfRoomNeeded = 1.5;

class Separator : public QWidget {
public:
    explicit Separator(ButtonStyle style)
    {
        setObjectName("separator");
        setFixedSize(style == ButtonStyle::Small ? kSmallSeparatorWidth : kSeparatorWidth,
                     CommandButton::PictureSize(style).height() + kSeparatorInset);
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        // With pictures 24 high the widget is 30 high, and the line runs from 6 down for 18
        // pixels.
        QPainter(this).fillRect(width() / 2, kSeparatorInset, 1, height() - 2 * kSeparatorInset,
                                palette().mid());
    }
};

Command SecondRowCommand()
{
    return Settings().showSecondRow ? Command::HideSecondRow : Command::ShowSecondRow;
}

} // namespace

CCmdToolBar::CCmdToolBar(ToolbarRow row, ButtonStyle style, const CommandStates& states, CBalloonWnd& balloon)
    : row_(row), style_(style), states_(states), balloon_(balloon)
{
    setObjectName(Format("toolbar%d", static_cast<int>(row)));
    setMovable(false);
    setMouseTracking(true);
    installEventFilter(this);
    layout()->setSpacing(0);
    helpTimer_.setSingleShot(true);
    connect(&helpTimer_, &QTimer::timeout, this, &CCmdToolBar::ShowButtonHelp);
    connect(&states, &CommandStates::StatesChanged, this, &CCmdToolBar::UpdateButtonStates);
    LoadButtons();
}

void CCmdToolBar::SetButtonStyle(ButtonStyle style)
{
    // The new style is already in place when the buttons are rebuilt, and an unchanged style costs
    // no rebuild.
    if (std::exchange(style_, style) != style)
        LoadButtons();
}

void CCmdToolBar::UpdateButtonStates()
{
    for (CommandButton* button : findChildren<CommandButton*>()) {
        const Command command = button->GetCommand();
        const bool switchesRow = command == Command::ShowSecondRow || command == Command::HideSecondRow;
        // ShownCommand is given the command now on the button, which may differ from the one in
        // layout_. The enabled state is looked up afterwards, so it belongs to the command that is
        // finally shown.
        button->SetCommand(switchesRow ? SecondRowCommand() : states_.ShownCommand(command));
        button->setEnabled(states_.IsCommandEnabled(button->GetCommand()) != CommandState::Disabled);
    }
}

std::optional<int> CCmdToolBar::HitTest(QPoint point) const
{
    // Between widgets childAt gives null, which is not in the list, so the index is -1. On the
    // first row the result can also be one of the bar's own two widgets, at or beyond the size of
    // layout_; GetCommandAt gives nothing for those.
    const int position = static_cast<int>(widgets_.indexOf(childAt(point)));
    return position >= 0 ? std::optional(position) : std::nullopt;
}

std::optional<int> CCmdToolBar::DropPosition(QPoint point) const
{
    if (!rect().contains(point))
        return std::nullopt;
    // Counts the buttons whose centre lies left of the point: with centres at 15, 45 and 75, an x
    // of 50 gives position 2. Counting stops at the first widget that is not visible, and the
    // bar's own widgets are not counted.
    int position = 0;
    while (position < layout_.size() && widgets_[position]->isVisible() &&
           point.x() > ButtonRect(position).center().x())
        ++position;
    return position;
}

std::optional<Command> CCmdToolBar::GetCommandAt(int position) const
{
    if (position < 0 || position >= layout_.size() || IsEmpty())
        return std::nullopt;
    return layout_[position];
}

bool CCmdToolBar::InsertButton(int position, Command command)
{
    if (!HasRoom())
        return Refuse(command == kSeparator ? Text::NoRoomToMoveButton : Text::NoRoomForButton);
    // The first row's own separator follows its layout.
    const auto isSeparator = [this](int at) {
        if (at == layout_.size())
            return row_ == ToolbarRow::First;
        return at >= 0 && at < layout_.size() && layout_[at] == kSeparator;
    };
    // No two separators may stand side by side. With a button, a separator and a button, a new
    // separator is turned down at 1 and 2 but accepted at 0; at 3 it is accepted except on the
    // first row.
    if (position < 0 || position > layout_.size() ||
        (command == kSeparator && (isSeparator(position - 1) || isSeparator(position))))
        return false;
    // The new button replaces the separator that holds the place of an empty row.
    if (IsEmpty())
        return Store({command});
    ToolbarLayout changed = layout_;
    changed.insert(position, command);
    return Store(changed);
}

bool CCmdToolBar::RemoveButton(int position)
{
    if (IsEmpty())
        return Refuse(Text::NoButtonsToRemove);
    if (!GetCommandAt(position))
        return false;
    ToolbarLayout changed = layout_;
    changed.removeAt(position);
    return Store(changed);
}

bool CCmdToolBar::ResetToDefault()
{
    return Store(ReadDefaultLayout(row_));
}

void CCmdToolBar::HideButtonHelp()
{
    helpButton_ = nullptr;
    helpTimer_.stop();
    balloon_.Leave();
}

// Watches the bar and each of its buttons, because a disabled button passes no mouse event on.
bool CCmdToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // Leave counts only for the bar itself, so going from one button to the next keeps the help
    // mode on.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove)
        OnMouseMove(*static_cast<QMouseEvent*>(event));
    else if (type == QEvent::MouseButtonPress || type == QEvent::WindowDeactivate ||
             (type == QEvent::Leave && watched == this))
        HideButtonHelp();
    return false;
}

void CCmdToolBar::LoadButtons()
{
    // Must come before the buttons are deleted, since helpButton_ may point to one of them and the
    // timer would still use it.
    HideButtonHelp();
    // Deleting the action that QToolBar makes for an added widget deletes the widget as well.
    qDeleteAll(actions());
    widgets_.clear();
    layout_ = ReadToolbarLayout(row_);
    for (const Command command : layout_)
        AddButton(command);
    if (row_ == ToolbarRow::First) {
        AddButton(kSeparator);
        AddButton(SecondRowCommand());
    }
    UpdateButtonStates();
    // Puts the new widgets in place at once instead of waiting for the event loop.
    layout()->activate();
}

void CCmdToolBar::AddButton(Command command)
{
    CommandButton* button = command == kSeparator ? nullptr : new CommandButton(style_, command);
    QWidget* widget = button ? static_cast<QWidget*>(button) : new Separator(style_);
    // Without tracking, moves arrive only while a mouse button is held, and OnMouseMove shows no
    // help for those.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    widgets_ << widget;
    addWidget(widget);
    if (!button)
        return;
    // Labels without a frame would run into one another.
    button->setAutoRaise(style_ != ButtonStyle::Text);
    button->setFocusPolicy(Qt::NoFocus);
    // The command is read at the time of the click because UpdateButtonStates may have changed it
    // since.
    connect(button, &QToolButton::clicked, this, [button] { PostCommandToFrame(button->GetCommand()); });
}

// A second row without buttons shows one separator, which only holds the place.
bool CCmdToolBar::IsEmpty() const
{
    return layout_.isEmpty() || (row_ != ToolbarRow::First && layout_ == ToolbarLayout{kSeparator});
}

bool CCmdToolBar::HasRoom() const
{
    // Measured against the screen, not the window. If a picture is 24 wide, at least 36 pixels
    // must be left over.
    const int room = screen()->size().width() - sizeHint().width();
    return room >= kPicturesOfRoomNeeded * CommandButton::PictureSize(style_).width();
}

// When writing fails, the row on screen and layout_ stay as they were.
bool CCmdToolBar::Store(const ToolbarLayout& layout)
{
    if (!WriteToolbarLayout(row_, layout)) {
        ShowMessageWithText(Text::SettingsNotSaved, UserIni().Path());
        return false;
    }
    LoadButtons();
    return true;
}

void CCmdToolBar::OnMouseMove(const QMouseEvent& event)
{
    if (balloon_.Delay() < 0 || event.buttons() != Qt::NoButton)
        return HideButtonHelp();
    // The event may come from the bar or from a button, each with its own coordinates, so the
    // global position is converted.
    const QPoint point = mapFromGlobal(event.globalPosition().toPoint());
    const CommandButton* before = std::exchange(helpButton_, qobject_cast<CommandButton*>(childAt(point)));
    pointer_ = mapTo(window(), point);
    // Every move starts the wait again, so the pointer must rest for the full delay. Stopping here
    // also ensures that the timer never fires while helpButton_ is null. Over a gap the balloon is
    // only hidden, not ended, so the next button gets its help at once.
    helpTimer_.stop();
    if (!helpButton_)
        balloon_.hide();
    else if (balloon_.InHelpMode() && helpButton_ == before)
        balloon_.StayBelow(pointer_);
    else if (balloon_.InHelpMode() || balloon_.Delay() == 0)
        ShowButtonHelp();
    else
        helpTimer_.start(balloon_.Delay());
}

void CCmdToolBar::ShowButtonHelp()
{
    // The window may have become inactive while the timer was running.
    if (isActiveWindow())
        balloon_.Show(helpButton_->GetCommand(), pointer_);
    else
        HideButtonHelp();
}

} // namespace korva
