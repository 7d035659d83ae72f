// A session without a host or a session window, which keeps what it is asked to send.
#pragma once

#include "app/session/session.h"
#include "app/support/settings.h"
#include "tests/support/testing.h"

namespace korva::test {

inline void Write(ScreenGrid& grid, QByteArrayView text, bool bold = false)
{
    for (const char character : text)
        grid.PutCell({.character = character, .bold = bold});
}

// On line, with a newly installed drive C:.
class FakeSession : public Session {
public:
    FakeSession();
    virtual ~FakeSession() = default;

    QWidget& Window() override { return window_; }
    SessionScreen& Screen() override { return screen_; }
    void SendString(const QString& text, Command, Chaining) override { sent_ << text; }
    void SendTextBuffer() override { sent_ << screen_.editor.GetInputText(); }
    void ValidateClient() override { sent_ << "(validation)"; }

    void NewScreen(ScreenType type, QByteArrayView text = {});
    // Since the last call, joined by bars.
    QString TakeSent() { return std::exchange(sent_, {}).join('|'); }

private:
    QWidget window_;
    SessionScreen screen_;
    QStringList sent_;
};

} // namespace korva::test
