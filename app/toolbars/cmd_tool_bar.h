// One row of command buttons, which follow the command states and name themselves in the balloon.
#pragma once

#include "app/commands/command_states.h"
#include "app/toolbars/command_button.h"
#include "app/toolbars/toolbar_layout.h"

#include <QTimer>
#include <QToolBar>

namespace korva {

class CBalloonWnd;

// Positions count buttons and separators from the left. The first row ends in a separator and the Show/Hide
// Second Row button, which are no part of its layout and cannot be moved.
class CCmdToolBar : public QToolBar {
    Q_OBJECT

public:
    CCmdToolBar(ToolbarRow row, ButtonStyle style, const CommandStates& states, CBalloonWnd& balloon);

    ButtonStyle Style() const { return style_; }
    void SetButtonStyle(ButtonStyle style);
    // Enables the buttons, and gives each two-state button the command that is shown now.
    void UpdateButtonStates();

    // The position of the button or separator at the point.
    std::optional<int> HitTest(QPoint point) const;
    // The position that a button dropped at the point would take.
    std::optional<int> DropPosition(QPoint point) const;
    QRect ButtonRect(int position) const { return widgets_[position]->geometry(); }
    // Nothing for a position that holds nothing which the user may move.
    std::optional<Command> GetCommandAt(int position) const;

    // These store the new layout and show it. One that fails has changed nothing.
    bool InsertButton(int position, Command command);
    bool RemoveButton(int position);
    bool ResetToDefault();

    void HideButtonHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadButtons();
    void AddButton(Command command);
    bool IsEmpty() const;
    bool HasRoom() const;
    bool Store(const ToolbarLayout& layout);

    void OnMouseMove(const QMouseEvent& event);
    void ShowButtonHelp();

    ToolbarRow row_;
    ButtonStyle style_;
    const CommandStates& states_;
    ToolbarLayout layout_;
    QList<QWidget*> widgets_; // by position

    CBalloonWnd& balloon_;
    QTimer helpTimer_;
    const CommandButton* helpButton_ = nullptr;
    QPoint pointer_; // in the frame's coordinates
};

} // namespace korva
