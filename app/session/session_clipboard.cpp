/*
 * Moves text between the system clipboard and the screen editor. Copy and Paste arrive through
 * OnCommand, which hands the work to UnlessBusy. Two signals keep the command states current: a
 * clipboard change re-evaluates Paste, and a toggled selection re-evaluates Copy, both through
 * Enable.
 */
#include "app/session/session_clipboard.h"

#include "app/session/research_commands.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace korva {

void CopyTextToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

SessionClipboard::SessionClipboard(ScreenEditor& editor, CommandStates& states, WindowId window)
    : editor_(editor),
      states_(states),
      window_(window),
      stripLinefeedFromCopy_(SessionIni().Flag(kSessionSettings, "StripLinefeedFromCopy"))
{
    // This only reacts to changes. What the clipboard already holds counts once UpdatePaste is
    // called.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &SessionClipboard::UpdatePaste);
    connect(&editor, &ScreenEditor::SelectionToggled, this,
            [this] { Enable(Command::Copy, editor_.Selection().has_value()); });
}

bool SessionClipboard::OnCommand(Command command)
{
    if (command == Command::Copy)
        return UnlessBusy([this] { Copy(); });
    return command == Command::Paste && UnlessBusy([this] { Paste(); });
}

void SessionClipboard::UpdatePaste()
{
    // Without clipboard data the pointer is null, which counts as having no text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    Enable(Command::Paste, data && data->hasText());
}

void SessionClipboard::Copy()
{
    if (editor_.Selection())
        CopyTextToClipboard(editor_.SelectedText(stripLinefeedFromCopy_ ? " " : "\r\n"));
    else
        Beep();
}

void SessionClipboard::Paste()
{
    // The clipboard may have changed since Paste was enabled, so empty text is caught here again.
    if (const QString text = QGuiApplication::clipboard()->text(); !text.isEmpty())
        editor_.Paste(text);
    else
        Beep();
}

void SessionClipboard::Enable(Command command, bool enabled)
{
    states_.SetCommandEnabled(window_, command, enabled);
    states_.ApplyCommandStates(window_);
}

} // namespace korva
