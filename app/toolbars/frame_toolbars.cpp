/*
 * Owns the visibility and style of the two command rows and the image toolbar, and carries out the
 * commands that change them. The constructor creates all three hidden; ApplyDisplaySettings then
 * shows the command rows as the settings ask, while the image toolbar follows a signal from the
 * command states. All three share one balloon.
 */
#include "app/toolbars/frame_toolbars.h"

#include "app/support/messages.h"
#include "app/support/settings.h"
#include "app/toolbars/balloon_wnd.h"
#include "app/toolbars/cmd_tool_bar.h"
#include "app/toolbars/customize_toolbar_dlg.h"

#include <QMainWindow>

namespace korva {
namespace {

// A setting of None also gives Picture; ApplyDisplaySettings hides the rows in that case.
ButtonStyle ChosenStyle()
{
    return Settings().display.commandButtons == CommandButtons::Text ? ButtonStyle::Text
                                                                     : ButtonStyle::Picture;
}

} // namespace

// The toolbars are created from the frame, the workspace and the balloon, so those members must
// stay declared before them. The order of creation is the order of the rows.
FrameToolbars::FrameToolbars(QMainWindow& frame, Workspace& workspace)
    : frame_(frame),
      workspace_(workspace),
      balloon_(new CBalloonWnd(frame)),
      first_(CreateToolbar(ToolbarRow::First, ChosenStyle())),
      second_(CreateToolbar(ToolbarRow::Second, ChosenStyle())),
      images_(CreateToolbar(ToolbarRow::Images, ButtonStyle::Small))
{
    connect(&workspace.States(), &CommandStates::ImageToolbarVisibilityChanged, this,
            &FrameToolbars::ShowImageToolbar);
}

// The toolbars use the frame's command states and the balloon, so they cannot wait for the frame's own end.
FrameToolbars::~FrameToolbars()
{
    for (const CCmdToolBar* toolbar : {images_, second_, first_})
        delete toolbar;
}

void FrameToolbars::ApplyDisplaySettings()
{
    first_->SetButtonStyle(ChosenStyle());
    second_->SetButtonStyle(ChosenStyle());
    ShowToolbars(Settings().display.commandButtons != CommandButtons::None);
}

void FrameToolbars::CancelButtonHelp()
{
    for (CCmdToolBar* toolbar : {first_, second_, images_})
        toolbar->HideButtonHelp();
}

bool FrameToolbars::OnCommand(Command command)
{
    switch (command) {
    case Command::ShowSecondRow:
    case Command::HideSecondRow:
        ShowSecondRow(command == Command::ShowSecondRow);
        return true;
    case Command::CustomizeToolbar:
        Customize();
        return true;
    default:
        return false;
    }
}

CCmdToolBar* FrameToolbars::CreateToolbar(ToolbarRow row, ButtonStyle style)
{
    auto* toolbar = new CCmdToolBar(row, style, workspace_.States(), *balloon_);
    // The break puts each toolbar on a line of its own. The explicit hide below keeps it from
    // appearing together with the frame.
    frame_.addToolBarBreak();
    frame_.addToolBar(toolbar);
    toolbar->hide();
    return toolbar;
}

void FrameToolbars::ShowToolbars(bool shown)
{
    first_->setVisible(shown);
    second_->setVisible(shown && Settings().showSecondRow);
}

void FrameToolbars::ShowSecondRow(bool shown)
{
    // The setting comes first because ShowToolbars reads it. The buttons are updated after that,
    // so that the two-state button can change to the opposite command.
    Settings().showSecondRow = shown;
    ShowToolbars(true);
    first_->UpdateButtonStates();
    second_->UpdateButtonStates();
    if (shown)
        workspace_.FitChildWindows();
}

void FrameToolbars::ShowImageToolbar(bool shown)
{
    // Returns if nothing would change: for true when the toolbar is not hidden, for false when it
    // is. isHidden() tells whether the toolbar itself was hidden, even while the frame is not on
    // screen.
    if (shown != images_->isHidden())
        return;
    images_->setVisible(shown);
    if (shown && !Status().disconnecting)
        workspace_.FitChildWindows();
}

void FrameToolbars::Customize()
{
    // The first row must be showing, which also means that the dialog gets at least one toolbar.
    // The second joins only if it is shown, and the image toolbar is not offered.
    if (first_->isHidden())
        return ShowMessage(Text::ToolbarNotShowing, &frame_);
    CancelButtonHelp();
    CCustomizeToolbarDlg(second_->isHidden() ? QList{first_} : QList{first_, second_}, *balloon_).exec();
}

} // namespace korva
