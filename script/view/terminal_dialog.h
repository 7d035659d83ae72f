// The manual dial and manual logon terminals: every key goes to the host, and what the host sends is shown.
#pragma once

#include "include/export.h"
#include "platform/desktop/dialog.h"
#include "script/view/received_text.h"

namespace korva {

class TerminalDialog : public Dialog {
public:
    struct Kind {
        const char* name;
        const char* caption;
        const char* prompt;
        bool (*onCharacter)(char character);
    };

    TerminalDialog(const Kind& kind, QWidget* owner);

    void ShowReceived(const QByteArray& text) { terminal_->Append(text); }

    // Escape does not stop the attempt: only Cancel and Close do.
    void reject() override {}

private:
    // Only asks the engine to stop, which then ends the dialog.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Echo(char character);

    const Kind& kind_;
    TextLog* terminal_ = Named<TextLog>("terminal");
};

// Each makes its terminal.
KORVA_EXPORT TerminalDialog* MANDIALDLGPROC(QWidget* owner);
KORVA_EXPORT TerminalDialog* MANLOGONDLGPROC(QWidget* owner);

// Each takes a character typed in its terminal, and tells whether to show it without waiting for an echo.
KORVA_EXPORT bool HANDLEEDITAREA(char character);
KORVA_EXPORT bool HANDLELOGONEDITAREA(char character);

} // namespace korva
