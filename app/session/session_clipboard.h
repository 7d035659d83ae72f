// Copies from the screen and pastes onto it, and keeps those two commands enabled while they can work.
#pragma once

#include "app/commands/command_states.h"
#include "app/session/screen_editor.h"

namespace korva {

void CopyTextToClipboard(const QString& text);

class SessionClipboard : public QObject {
public:
    SessionClipboard(ScreenEditor& editor, CommandStates& states, WindowId window);

    // False for a command that is not one of these.
    bool OnCommand(Command command);
    void UpdatePaste();

private:
    void Copy();
    void Paste();
    void Enable(Command command, bool enabled);

    ScreenEditor& editor_;
    CommandStates& states_;
    WindowId window_;
    bool stripLinefeedFromCopy_;
};

} // namespace korva
