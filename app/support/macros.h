// Where the macro INI keeps the texts that Ctrl keys and toolbar buttons type.
#pragma once

namespace korva {

inline constexpr int kMaxMacroLength = 900;

struct MacroSections {
    const char* commands;
    const char* enter; // whether the text is sent once it is typed
};

// Their keys are "0" to "9" and "A" to "Z".
inline constexpr MacroSections kKeyMacroTexts{"Ctrl", "Ctrl Enter"};

// Their keys are "Macro1" to "Macro10".
inline constexpr MacroSections kButtonMacroTexts{"ButtonMacroCommand", "ButtonMacroEnter"};
inline constexpr char kButtonMacroNames[] = "ButtonMacroName";

} // namespace korva
