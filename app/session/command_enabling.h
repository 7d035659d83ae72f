// Decides which research commands a screen allows, and what the frame shows for it.
#pragma once

#include "app/commands/command_states.h"
#include "app/session/screen_type.h"

#include <initializer_list>

namespace korva {

class CommandEnabling {
public:
    // With `uceActivation` the research commands follow the mask in each screen's header.
    CommandEnabling(CommandStates& states, WindowId window, bool uceActivation);

    // Makes the window a group of its own, and the active one.
    void InitCommandStates();
    void UpdateScreenCommandStates(ScreenType type, const OlsInfo& header);

private:
    void ApplyUceInfo(ScreenType type, const QString& uceInfo, bool imageFlag);
    void Set(std::initializer_list<Command> commands, bool enabled);

    CommandStates& states_;
    WindowId window_;
    bool uceActivation_;
};

} // namespace korva
