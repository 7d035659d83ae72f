// What the windows inside the main frame may ask of it.
#pragma once

#include "app/commands/command_states.h"
#include "app/commands/key_map.h"

#include <QRect>

class QMdiArea;

namespace korva {

class Workspace {
public:
    virtual QMdiArea& MdiArea() = 0;
    virtual CommandStates& States() = 0;
    virtual CKeyMap& KeyMap() = 0;

    // The room for child windows, in the coordinates of the MDI area.
    virtual QRect GetChildArea() const = 0;
    // Shortens the child windows that reach below that room.
    virtual void FitChildWindows() = 0;

    virtual void SetPaneText(Pane pane, const QString& text) = 0;
    // Moves the check mark among the menu items of kZoomCommands.
    virtual void CheckZoomCommand(Command command) = 0;
    virtual void CancelButtonHelp() = 0;

protected:
    ~Workspace() = default;
};

} // namespace korva
