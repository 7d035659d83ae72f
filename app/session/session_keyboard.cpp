/*
 * Turns the key events of the screen view into typing, caret moves, macros and key definitions.
 * The event filter passes key presses to OnKeyDown, which sorts them. Editing keys, macro keys and
 * characters go to Accept, which performs them at once or queues them while the session is busy;
 * keys that the key map dispatches bypass that queue. Perform is the common end for direct and
 * replayed keys, so both act alike.
 */
#include "app/session/session_keyboard.h"

#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QKeyEvent>

namespace korva {
namespace {

constexpr std::pair<int, CaretMove> kCaretKeys[] = {
    {kKeyLeft, CaretMove::Left}, {kKeyRight, CaretMove::Right}, {kKeyUp, CaretMove::Up},
    {kKeyDown, CaretMove::Down}, {kKeyHome, CaretMove::Home},   {kKeyEnd, CaretMove::End},
};

std::optional<CaretMove> CaretMoveOf(const KeyStroke& stroke)
{
    const auto* found = std::ranges::find(kCaretKeys, stroke.key, &std::pair<int, CaretMove>::first);
    return found != std::end(kCaretKeys) ? std::optional(found->second) : std::nullopt;
}

// True for each Ctrl key with a letter or digit, whether or not a macro is defined for it. Perform
// looks that up.
bool IsMacroKey(const KeyStroke& stroke)
{
    return stroke.control && stroke.IsLetterOrDigit();
}

bool IsEditingKey(const KeyStroke& stroke)
{
    return CaretMoveOf(stroke) || stroke.key == kKeyDelete || stroke.key == kKeyInsert;
}

// The menus keep their mnemonics, Copy and Paste.
bool IsMenuKey(const KeyStroke& stroke)
{
    // With Alt, letters and digits belong to the mnemonics, and Alt alone to the menu bar.
    // Ctrl+Shift+C is not a menu key.
    if (stroke.alt)
        return stroke.IsLetterOrDigit() || stroke.key == kKeyAlt;
    return stroke.control && !stroke.shift && (stroke.key == 'C' || stroke.key == 'V');
}

// The range is printable ASCII, so toLatin1 loses nothing, and the result cannot be 0, which
// stands for no character.
bool IsPrintable(QChar character)
{
    return character >= ' ' && character <= '~';
}

char CharacterOf(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return '\r';
    if (event.key() == Qt::Key_Backspace)
        return '\b';
    const QString text = event.text();
    // With Ctrl or Meta held, the event's text is not something typed.
    const bool plain = !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    return plain && text.size() == 1 && IsPrintable(text[0]) ? text[0].toLatin1() : '\0';
}

QString MacroText(const MacroSections& sections, const QString& key)
{
    return MacroIni().String(sections.commands, key, {}, kMaxMacroLength);
}

} // namespace

void RunMacro(Session& session, const MacroSections& sections, const QString& key)
{
    if (const QString text = MacroText(sections, key); !text.isEmpty())
        session.Screen().editor.TypeString(text);
    // The flag is read apart from the text, so an entry with no text can still send what the input
    // already holds.
    if (MacroIni().Flag(sections.enter, key))
        session.SendTextBuffer();
}

SessionKeyboard::SessionKeyboard(Session& session, Workspace& workspace, ScreenView& view)
    : session_(session), workspace_(workspace), view_(view)
{
    OnTypeAheadChanged();
    view.installEventFilter(this);
}

void SessionKeyboard::OnFlushTypeAhead()
{
    // Both conditions are tested before each key, because performing one may send the input and
    // make the session busy. The keys behind it then stay queued.
    while (!Status().busy && !typeAhead_.IsEmpty())
        Perform(typeAhead_.TakeFirst());
}

void SessionKeyboard::OnTypeAheadChanged()
{
    typeAhead_.SetEnabled(SessionIni().Flag(kSessionSettings, "TypeAhead"));
}

bool SessionKeyboard::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting this event makes Qt deliver the key as an ordinary key press instead of
        // matching it to a shortcut. Menu keys are left unaccepted, so their shortcuts still work.
        event->setAccepted(!IsMenuKey(ToKeyStroke(*static_cast<QKeyEvent*>(event))));
        return event->isAccepted();
    case QEvent::KeyPress:
        return OnKeyDown(*static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        // This is how a character made with a dead key arrives.
        for (const QChar character : static_cast<QInputMethodEvent*>(event)->commitString()) {
            if (IsPrintable(character))
                Accept({.character = character.toLatin1()});
        }
        return true;
    default:
        return false;
    }
}

// Returning true keeps the event from the view. A Tab without Ctrl or Alt counts as handled even
// when nothing uses it, so that it does not move the focus.
bool SessionKeyboard::OnKeyDown(const QKeyEvent& event)
{
    KeyStroke stroke = ToKeyStroke(event);
    if (stroke.key == kKeyShift || stroke.key == kKeyControl)
        return false;
    workspace_.CancelButtonHelp();
    if (stroke.alt)
        return OnSysKeyDown(stroke);

    // The translation changes the stroke in place and must precede the tests below, which look at
    // the translated key.
    workspace_.KeyMap().TranslateKeypadKey(stroke);
    // The order sets the priority: a key definition can take over a printable character, but not a
    // caret key or a Ctrl key with a letter or digit.
    if (IsEditingKey(stroke) || IsMacroKey(stroke))
        Accept({stroke});
    else if (workspace_.KeyMap().DispatchKey(stroke))
        return true;
    else if (const char character = CharacterOf(event))
        Accept({stroke, character});
    else if (event.matches(QKeySequence::Close))
        session_.Window().close();
    else
        return stroke.key == kKeyTab && !stroke.control;
    return true;
}

bool SessionKeyboard::OnSysKeyDown(const KeyStroke& stroke)
{
    // Alt with a letter or digit is refused before the key map sees it, which leaves it to the
    // menus.
    return !stroke.IsLetterOrDigit() && workspace_.KeyMap().DispatchKey(stroke);
}

// A key never overtakes those that wait.
void SessionKeyboard::Accept(const TypedKey& key)
{
    // With 25 keys waiting, or with type-ahead off while the session is busy, the key is lost with
    // a beep.
    if (!Status().busy && typeAhead_.IsEmpty())
        Perform(key);
    else if (!typeAhead_.Add(key))
        Beep();
}

void SessionKeyboard::Perform(const TypedKey& key)
{
    ScreenEditor& editor = session_.Screen().editor;
    const KeyStroke& stroke = key.stroke;
    // A character decides before the stroke is looked at. A key that fits no branch does nothing,
    // such as Ctrl+7 without a macro text, or Delete with Shift or Ctrl.
    if (key.character != 0)
        OnChar(key.character);
    else if (IsMacroKey(stroke) && !MacroText(kKeyMacroTexts, QChar(stroke.key)).isEmpty())
        RunMacro(session_, kKeyMacroTexts, QChar(stroke.key));
    else if (const auto move = CaretMoveOf(stroke))
        editor.MoveCaret(*move, stroke.shift, view_.VisibleRows());
    else if (stroke.key == kKeyInsert)
        editor.SetInsertMode(!editor.InsertMode());
    else if (stroke.key == kKeyDelete && !stroke.shift && !stroke.control)
        editor.Delete();
}

void SessionKeyboard::OnChar(char character)
{
    if (character == '\r')
        session_.SendTextBuffer();
    else if (character == '\b')
        session_.Screen().editor.Backspace();
    else
        session_.Screen().editor.TypeString(QChar(character));
}

} // namespace korva
