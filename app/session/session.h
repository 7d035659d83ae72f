// The session window, as the classes that do its work see it.
#pragma once

#include "app/commands/command.h"
#include "app/session/screen_editor.h"
#include "app/session/screen_type.h"

class QWidget;

namespace korva {

struct SessionScreen {
    ScreenGrid grid;
    ScreenEditor editor{grid};

    // These describe the last screen as the host completed it.
    QString text;
    OlsInfo header;
    ScreenType m_nCurrentScreenType = ScreenType::Unknown;
    ScreenType m_nPreviousScreenType = ScreenType::Unknown;
};

inline constexpr int kMaxCommandLength = 900;

// Requested: if the text holds several commands, image errors go to the Messages window.
enum class Chaining { No, Requested };

// The window outlasts every call into its helpers, also when it is closed while they run a dialog. It then
// ends the dialog, and sends nothing more.
class Session {
public:
    // Owns the dialogs, and is the window's id in the command states.
    virtual QWidget& Window() = 0;
    virtual SessionScreen& Screen() = 0;

    // The session is busy from now until the host's next screen, and the status bar names the command.
    virtual void SendString(const QString& text, Command command = Command::None,
                            Chaining chaining = Chaining::No) = 0;
    // Sends the input text, as Enter does.
    virtual void SendTextBuffer() = 0;
    // Has the validation program answer the host's client screen.
    virtual void ValidateClient() = 0;

protected:
    ~Session() = default;
};

} // namespace korva
