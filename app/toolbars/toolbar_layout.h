// The order of a toolbar's buttons, as the user preferences keep it.
#pragma once

#include "app/toolbars/button_table.h"

#include <QList>

namespace korva {

using ToolbarLayout = QList<Command>;
inline constexpr Command kSeparator = Command::None;

// A command that has no button on that row is read as a separator.
ToolbarLayout ReadToolbarLayout(ToolbarRow row);
ToolbarLayout ReadDefaultLayout(ToolbarRow row);

// False when the file could not be written; it is then as it was.
bool WriteToolbarLayout(ToolbarRow row, const ToolbarLayout& layout);

} // namespace korva
