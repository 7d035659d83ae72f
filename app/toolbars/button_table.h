// The commands that can have a toolbar button, and what each button shows.
#pragma once

#include "app/commands/command.h"

#include <QString>

#include <optional>

namespace korva {

// The numbers are those of the sections in the user preferences.
enum class ToolbarRow { First = 1, Second = 2, Images = 3 };

struct ButtonFace {
    QString icon;
    QString label;  // of a text button
    int number = 0; // written across the icon, unless 0
};

// Nothing for a command that has no button on that row.
std::optional<ButtonFace> FindButtonFace(ToolbarRow row, Command command);

// The name that the user gave to a button macro, else the command's own. Some commands have none.
QString ButtonHelpText(Command command);

} // namespace korva
