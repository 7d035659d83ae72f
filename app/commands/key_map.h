// The keys that the chosen key definitions file binds to commands.
#pragma once

#include "app/commands/command_states.h"
#include "app/commands/key_stroke.h"

#include <vector>

namespace korva {

class CKeyMap {
public:
    explicit CKeyMap(const CommandStates& states) : states_(states) {}

    // Reads the file of the user's keyboard type, unless that type is the one already loaded.
    void Load();

    // Posts the key's command to the main frame, or beeps when it may not run. False for an unbound key.
    bool DispatchKey(const KeyStroke& stroke) const;

    // With Num Lock off, gives a keypad key its keypad code if the file binds that code.
    bool TranslateKeypadKey(KeyStroke& stroke) const;

private:
    struct Entry {
        KeyStroke stroke;
        Command command;
    };

    void ReadDefinitions(const QByteArray& contents);
    void AddKey(const Entry& entry);
    Command Allowed(Command command) const;

    const CommandStates& states_;
    std::vector<Entry> entries_;
    std::optional<int> loadedKeyboard_;
};

} // namespace korva
