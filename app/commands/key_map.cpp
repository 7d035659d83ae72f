/*
 * Binds key strokes to commands from a definitions file and posts the command when a bound key is
 * pressed. Load fills entries_ through ReadDefinitions and AddKey, and DispatchKey searches them
 * and lets Allowed decide, from the busy status and the command states, what may run. A keypad key
 * matches a keypad binding only if TranslateKeypadKey has changed its stroke before DispatchKey
 * sees it, because the search does not look at onKeypad.
 */
#include "app/commands/key_map.h"

#include "app/support/messages.h"
#include "app/support/path_prompts.h"
#include "app/support/settings.h"
#include "platform/environment.h"
#include "platform/files.h"

#include <QRegularExpression>

#include <algorithm>

namespace korva {
namespace {

// These keys are refused with any modifiers, but their keypad twins can be bound under the keypad
// codes: Home (36) is refused, while keypad 7 (96 + 7 = 103) is accepted.
constexpr int kReservedKeys[] = {kKeyBackspace, kKeyTab,   kKeyEnter,  kKeyShift, kKeyControl, kKeyAlt,
                                 kKeyCapsLock,  kKeySpace, kKeyEnd,    kKeyHome,  kKeyLeft,    kKeyUp,
                                 kKeyRight,     kKeyDown,  kKeyInsert, kKeyDelete};

constexpr std::pair<int, int> kKeypadCodes[] = {
    {kKeyInsert, kKeyKeypad0},       {kKeyEnd, kKeyKeypad0 + 1},  {kKeyDown, kKeyKeypad0 + 2},
    {kKeyPageDown, kKeyKeypad0 + 3}, {kKeyLeft, kKeyKeypad0 + 4}, {kKeyClear, kKeyKeypad0 + 5},
    {kKeyRight, kKeyKeypad0 + 6},    {kKeyHome, kKeyKeypad0 + 7}, {kKeyUp, kKeyKeypad0 + 8},
    {kKeyPageUp, kKeyKeypad0 + 9},   {kKeyDelete, kKeyDecimal},   {kKeyEnter, kKeyKeypadEnter},
};

bool CanBeBound(const KeyStroke& stroke)
{
    return !stroke.IsLetterOrDigit() && stroke.key >= 0 && stroke.key <= kKeyScrollLock &&
           std::ranges::count(kReservedKeys, stroke.key) == 0;
}

// The flag is set by the same call that tests it, so each kind of mistake is reported for its
// first line only.
void WarnOnce(bool& warned, const char* format, int lineNumber)
{
    if (!std::exchange(warned, true))
        AppMessageBox(nullptr, Format(format, lineNumber), LoadText(Text::Warning));
}

} // namespace

void CKeyMap::Load()
{
    const int keyboard = UserIni().Int(kUserSettings, "DefKeyboard");
    if (keyboard == loadedKeyboard_)
        return;
    QString path = UserIni().String("Keyboard Types", Format("KeyFile%d", keyboard), {}, kMaxPathLength);
    if (!CheckEnvironmentPath(path))
        return;

    // The old bindings go before the file is read. If reading fails, no key is bound and
    // loadedKeyboard_ stays empty, so the next Load tries again.
    entries_.clear();
    loadedKeyboard_.reset();
    const auto contents = ReadFile(path);
    if (!contents)
        return ShowMessageText(LoadText(Text::KeyFileUnreadable) + path);
    ReadDefinitions(*contents);
    loadedKeyboard_ = keyboard;
}

void CKeyMap::ReadDefinitions(const QByteArray& contents)
{
    // The fields are key, Shift, Control, Alt and command. The pattern is tied only to the start
    // of the line, so text after the fifth number is ignored: "112 1 0 0 32798 copy" binds
    // Shift+F1 to Copy.
    static const QRegularExpression fiveNumbers(
        R"(^\s*([-+]?\d+)\s+([-+]?\d+)\s+([-+]?\d+)\s+([-+]?\d+)\s+([-+]?\d+))");

    const QStringList lines = TextLines(contents);
    bool warnedOfFormat = false;
    bool warnedOfKey = false;
    for (int lineNumber = 1; lineNumber <= lines.size(); ++lineNumber) {
        const QRegularExpressionMatch match = fiveNumbers.match(lines[lineNumber - 1]);
        const auto number = [&](int field) { return LeadingNumber(match.capturedView(field)); };
        const KeyStroke stroke{number(1), number(2) != 0, number(3) != 0, number(4) != 0};
        if (!match.hasMatch()) {
            WarnOnce(warnedOfFormat,
                     "Invalid format specified in line #%d of the Key Definitions File.\n"
                     "Some of the key definitions may not be available.",
                     lineNumber);
        } else if (!CanBeBound(stroke)) {
            WarnOnce(warnedOfKey,
                     "Invalid key specified in line #%d of the Key Definitions File.\n"
                     "This line will be ignored.",
                     lineNumber);
        } else {
            AddKey({stroke, static_cast<Command>(number(5))});
        }
    }
}

// In front, so that of two lines for one combination the later wins.
void CKeyMap::AddKey(const Entry& entry)
{
    entries_.insert(entries_.begin(), entry);
}

bool CKeyMap::DispatchKey(const KeyStroke& stroke) const
{
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& candidate) {
        const KeyStroke& bound = candidate.stroke;
        return bound.key == stroke.key && bound.shift == stroke.shift && bound.control == stroke.control &&
               bound.alt == stroke.alt;
    });
    if (stroke.key == kKeyNone || entry == entries_.end())
        return false;

    // Allowed may return a different command from the bound one, so its result is what must be
    // posted.
    if (const Command command = Allowed(entry->command); command != Command::None)
        PostCommandToFrame(command);
    else
        Beep();
    // True after a beep as well: the key is bound, even though its command may not run now.
    return true;
}

// The command that may run in its place now, or None.
Command CKeyMap::Allowed(Command command) const
{
    const auto enabled = [this](Command id) {
        // Comparing with Disabled lets commands of Scope::Frame through, whose state is
        // NotInTable.
        return states_.IsCommandEnabled(id) != CommandState::Disabled;
    };
    if (Status().busy)
        return command == Command::StopSearch ? command : Command::None;
    // Tested first, so RecordingStart turns into a pause or resume only while it is itself
    // disabled.
    if (enabled(command))
        return command;
    // The key that starts a recording also pauses and resumes it.
    if (command == Command::RecordingStart || command == Command::RecordingAppend)
        return enabled(Command::RecordingPause) ? Command::RecordingPause : Command::RecordingResume;
    return Command::None;
}

bool CKeyMap::TranslateKeypadKey(KeyStroke& stroke) const
{
    const auto* code = std::ranges::find(kKeypadCodes, stroke.key, &std::pair<int, int>::first);
    if (!stroke.onKeypad || code == std::end(kKeypadCodes))
        return false;
    // Without a binding for the keypad code, under whatever modifiers, the key keeps its ordinary
    // meaning, so keypad Home still works as Home.
    if (std::ranges::none_of(entries_, [&](const Entry& entry) { return entry.stroke.key == code->second; }))
        return false;
    stroke.key = code->second;
    return true;
}

} // namespace korva
