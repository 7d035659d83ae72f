/*
 * Runs a terminal box whose key presses are caught by an event filter, turned into single
 * characters and handed to the handler of the dialog's Kind. Both handlers send the character;
 * their result decides whether Echo also shows it at once. Closing or cancelling only asks for the
 * attempt to stop.
 */
#include "script/view/terminal_dialog.h"

#include "script/view/engine_calls.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace korva {
namespace {

// The dialog keeps a reference to its Kind, so both must have static lifetime.
constexpr TerminalDialog::Kind kManualDial{"manualDial", "Manual Dial",
                                           "Enter modem commands below:", HANDLEEDITAREA};
constexpr TerminalDialog::Kind kManualLogon{"manualLogon", "Manual Logon",
                                            "Enter the network logon commands below:", HANDLELOGONEDITAREA};

// 0 for a key that belongs to the dialog or has no byte.
char TypedCharacter(const QKeyEvent& key)
{
    // Modifier keys pressed alone have no text and end here too.
    if (key.text().size() != 1 || key.key() == Qt::Key_Escape || key.key() == Qt::Key_Tab ||
        key.modifiers() & Qt::AltModifier)
        return 0;
    // A character outside Latin-1, such as the euro sign, also gives 0.
    return key.text().front().toLatin1();
}

void SendTyped(char character)
{
    if (character != '\n')
        SendCharacter(character);
}

} // namespace

TerminalDialog::TerminalDialog(const Kind& kind, QWidget* owner)
    : Dialog(kind.name, kind.caption, owner), kind_(kind)
{
    terminal_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    terminal_->installEventFilter(this);
    QDialogButtonBox* buttons = MakeButtons(HelpContext::None, QDialogButtonBox::Cancel);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    // As an automatic default, the button could be pressed by Return, which here is meant for the
    // host.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &StopAttempt);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named<QLabel>("prompt", kind.prompt));
    layout->addWidget(terminal_);
    layout->addWidget(buttons);
    terminal_->setFocus();
}

void TerminalDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    StopAttempt();
}

bool TerminalDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != terminal_ || event->type() != QEvent::KeyPress)
        return Dialog::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const char character = TypedCharacter(key);
    // Returning false leaves the key to the box, so Copy works on a selection. With nothing
    // selected, the same keys count as typing.
    if (character == 0 || (key.matches(QKeySequence::Copy) && terminal_->textCursor().hasSelection()))
        return false;
    if (kind_.onCharacter(character))
        Echo(character);
    // The key is consumed, so the box never acts on it.
    return true;
}

void TerminalDialog::Echo(char character)
{
    if (character == '\b') {
        // The cursor may be elsewhere after a selection, but only the last character may be
        // erased.
        terminal_->moveCursor(QTextCursor::End);
        terminal_->textCursor().deletePreviousChar();
    } else if (character == '\r' || character == '\n' || QChar::fromLatin1(character).isPrint()) {
        terminal_->Append(QByteArray(1, character));
    }
}

TerminalDialog* MANDIALDLGPROC(QWidget* owner)
{
    return new TerminalDialog(kManualDial, owner);
}

TerminalDialog* MANLOGONDLGPROC(QWidget* owner)
{
    return new TerminalDialog(kManualLogon, owner);
}

bool HANDLEEDITAREA(char character)
{
    SendTyped(character);
    // The typed character appears only if it comes back as received text.
    return false;
}

bool HANDLELOGONEDITAREA(char character)
{
    SendTyped(character);
    return true;
}

} // namespace korva
