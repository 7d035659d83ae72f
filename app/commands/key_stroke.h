// A key press in the terms of key definition files, which use the virtual-key numbers of Windows.
#pragma once

class QKeyEvent;

namespace korva {

// Letters and digits are their upper-case characters.
enum VirtualKey : int {
    kKeyNone = 0,
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyKeypadEnter = 10,
    kKeyClear = 12,
    kKeyEnter = 13,
    kKeyShift = 16,
    kKeyControl = 17,
    kKeyAlt = 18,
    kKeyPause = 19,
    kKeyCapsLock = 20,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyPrint = 44,
    kKeyInsert = 45,
    kKeyDelete = 46,
    kKeyHelp = 47,
    kKeyKeypad0 = 96,
    kKeyMultiply = 106,
    kKeyAdd = 107,
    kKeySubtract = 109,
    kKeyDecimal = 110,
    kKeyDivide = 111,
    kKeyF1 = 112,
    kKeyNumLock = 144,
    kKeyScrollLock = 145,
};

struct KeyStroke {
    int key = kKeyNone;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool onKeypad = false;

    bool IsLetterOrDigit() const { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }
};

KeyStroke ToKeyStroke(const QKeyEvent& event);

} // namespace korva
