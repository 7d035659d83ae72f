// The main frame's three toolbars: which of them are shown, in what style, and the commands that change them.
#pragma once

#include "app/commands/workspace.h"

#include <QObject>

class QMainWindow;

namespace korva {

class CBalloonWnd;
class CCmdToolBar;
enum class ButtonStyle;
enum class ToolbarRow;

class FrameToolbars : public QObject, public CommandTarget {
public:
    // Creates the toolbars, hidden.
    FrameToolbars(QMainWindow& frame, Workspace& workspace);
    ~FrameToolbars() override;

    void ApplyDisplaySettings();
    void CancelButtonHelp();
    bool OnCommand(Command command) override;

private:
    CCmdToolBar* CreateToolbar(ToolbarRow row, ButtonStyle style);
    void ShowToolbars(bool shown);
    void ShowSecondRow(bool shown);
    void ShowImageToolbar(bool shown);
    void Customize();

    QMainWindow& frame_;
    Workspace& workspace_;
    CBalloonWnd* balloon_;
    CCmdToolBar* first_;
    CCmdToolBar* second_;
    CCmdToolBar* images_;
};

} // namespace korva
