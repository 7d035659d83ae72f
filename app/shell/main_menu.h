// The menu bar. Its items follow the command states, and the frame for the commands outside that table.
#pragma once

#include "app/commands/command_states.h"

#include <QHash>
#include <QSet>

class QAction;
class QMenu;
class QMenuBar;

namespace korva {

class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(QMenuBar& bar, const CommandStates& states);

    // For the commands of Scope::Frame. One that the administrator has switched off stays off.
    void Enable(Command command, bool enabled);
    // False only for a command of Scope::Frame whose item is grey.
    bool Allows(Command command) const;
    void CheckZoomCommand(Command command);

signals:
    void Chosen(korva::Command command);

private:
    QAction* AddItem(QMenu& menu, Command command);
    void Refresh();

    const CommandStates& states_;
    QHash<Command, QAction*> items_;
    QSet<Command> switchedOff_;
};

} // namespace korva
