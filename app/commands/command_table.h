// What each command is called, does and sends: the one table that menus, toolbars, All Commands and help
// read.
#pragma once

#include "app/commands/command.h"

#include <QString>

#include <span>

namespace korva {

// Who decides whether the command is enabled.
enum class Scope {
    Frame,  // the main frame, outside the command-state table
    Window, // each session or image window for itself
    Group,  // a session window, for itself and its image windows
};

// How the text that the user has typed or selected joins the host command.
enum class Input {
    Composed, // by the command's own handler
    Ignored,
    Appended,
    AfterSemicolon,
    AfterBlank,
};

struct CommandInfo {
    Command id;
    Scope scope;
    bool inAllCommands;
    const char* name = "";
    const char* menuText = "";
    const char* description = "";
    const char* hostCommand = "";
    Input input = Input::Composed;
};

std::span<const CommandInfo> CommandTable();

// Null for an unknown number and for the program's internal steps.
const CommandInfo* FindCommand(Command command);
QString CommandName(Command command);

// Two commands that share one menu item and one toolbar button.
struct TogglePair {
    Command first;
    Command second;
};

inline constexpr TogglePair kTogglePairs[] = {
    {Command::DiaryPause, Command::DiaryResume},
    {Command::RecordingPause, Command::RecordingResume},
    {Command::PrinterOn, Command::PrinterOff},
    {Command::SignOn, Command::SignOff},
};

} // namespace korva
