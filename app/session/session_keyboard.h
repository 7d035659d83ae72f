// The keys of the session window: typing, moving the caret, macros and key definitions.
#pragma once

#include "app/commands/workspace.h"
#include "app/session/screen_view.h"
#include "app/session/session.h"
#include "app/session/type_ahead.h"
#include "app/support/macros.h"

namespace korva {

// Types the macro that the macro INI has under the key, and sends it when the second section says so.
void RunMacro(Session& session, const MacroSections& sections, const QString& key);

// Takes the view's key events before Qt's shortcuts and focus chain can.
class SessionKeyboard : public QObject {
public:
    SessionKeyboard(Session& session, Workspace& workspace, ScreenView& view);

    // Replays the keys that have waited, until one of them makes the session busy again.
    void OnFlushTypeAhead();
    void OnTypeAheadChanged();
    bool HasTypeAhead() const { return !typeAhead_.IsEmpty(); }
    void ClearTypeAhead() { typeAhead_.Clear(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKeyDown(const QKeyEvent& event);
    bool OnSysKeyDown(const KeyStroke& stroke);
    void Accept(const TypedKey& key);
    void Perform(const TypedKey& key);
    void OnChar(char character);

    Session& session_;
    Workspace& workspace_;
    ScreenView& view_;
    TypeAheadQueue typeAhead_;
};

} // namespace korva
