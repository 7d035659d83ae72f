/*
 * Turns a Qt key event into a KeyStroke that can be compared with the entries of a key definitions
 * file. ToKeyStroke finds out whether the key is on the keypad, and ToVirtualKey then computes
 * digits, letters and function keys and looks up the rest. A key without a counterpart becomes
 * kKeyNone, which CKeyMap::DispatchKey treats as unbound.
 */
#include "app/commands/key_stroke.h"

#include <QKeyEvent>

namespace korva {
namespace {

using KeyPair = std::pair<int, int>;

// Qt reports Shift+Tab as Key_Backtab, so both map to Tab and the Shift flag tells them apart.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, kKeyBackspace},
    {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Clear, kKeyClear},
    {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl},
    {Qt::Key_Alt, kKeyAlt},
    {Qt::Key_Pause, kKeyPause},
    {Qt::Key_CapsLock, kKeyCapsLock},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPageUp},
    {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Print, kKeyPrint},
    {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},
    {Qt::Key_Help, kKeyHelp},
    {Qt::Key_NumLock, kKeyNumLock},
    {Qt::Key_ScrollLock, kKeyScrollLock},
};

// The keypad's decimal key types a point or a comma depending on the keyboard layout, so both give
// the same code.
constexpr KeyPair kKeypadSigns[] = {
    {'*', kKeyMultiply}, {'+', kKeyAdd},     {'-', kKeySubtract},
    {'.', kKeyDecimal},  {',', kKeyDecimal}, {'/', kKeyDivide},
};

int LookUp(std::span<const KeyPair> table, int qtKey)
{
    const auto found = std::ranges::find(table, qtKey, &KeyPair::first);
    return found != table.end() ? found->second : kKeyNone;
}

int ToVirtualKey(int qtKey, bool onKeypad)
{
    // Keypad 7 gives 96 + 55 - 48 = 103, the 7 of the main row its character code 55.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return onKeypad ? kKeyKeypad0 + qtKey - Qt::Key_0 : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return kKeyF1 + qtKey - Qt::Key_F1;
    // Signs count only on the keypad; a `*` from the main row is in neither table and ends as
    // kKeyNone.
    const int sign = onKeypad ? LookUp(kKeypadSigns, qtKey) : kKeyNone;
    return sign != kKeyNone ? sign : LookUp(kNamedKeys, qtKey);
}

} // namespace

KeyStroke ToKeyStroke(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool onKeypad = modifiers.testFlag(Qt::KeypadModifier) || event.key() == Qt::Key_Enter;
    return {.key = ToVirtualKey(event.key(), onKeypad),
            .shift = modifiers.testFlag(Qt::ShiftModifier),
            .control = modifiers.testFlag(Qt::ControlModifier),
            .alt = modifiers.testFlag(Qt::AltModifier),
            .onKeypad = onKeypad};
}

} // namespace korva
