// The picture that greets the user while the client starts.
#pragma once

#include <QPointer>
#include <QWidget>

namespace korva {

// The window goes by itself after three seconds, at a click, and as soon as a dialog needs the user.
class Splash {
public:
    ~Splash() { Close(); }

    void Show();
    void Close();
    bool IsShown() const { return window_ && window_->isVisible(); }

private:
    QPointer<QWidget> window_;
};

} // namespace korva
