// Lists the commands that can run now, each with the host command that it stands for.
#pragma once

#include "app/commands/command_states.h"
#include "platform/desktop/dialog.h"
#include "platform/desktop/help.h"

class QListWidget;

namespace korva {

class CAllCommandsDlg : public Dialog {
public:
    CAllCommandsDlg(const CommandStates& states, QWidget* owner);

    Command ChosenCommand() const;

private:
    QListWidget* list_;
};

// The guide's reference of all commands.
HelpTopic CommandReferenceTopic();

} // namespace korva
