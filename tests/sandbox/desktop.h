// A real session bus and a real display for the programs that a test starts.
#pragma once

#include "tests/sandbox/sandbox.h"

#include <memory>

struct _XDisplay;

namespace korva::test {

// Sets DBUS_SESSION_BUS_ADDRESS, for this process too.
class SessionBus {
public:
    SessionBus();

private:
    Process daemon_;
};

// Xvfb with a window manager. Programs started from now on open their windows there.
class Display {
public:
    // The options are the X server's.
    explicit Display(const QStringList& serverOptions = {});

    // The ids of the visible windows whose title matches the regular expression.
    static QStringList FindWindows(const QString& title);
    // The first of them, once there is one; empty when none appears.
    static QString WaitForWindow(const QString& title);

    // Runs xdotool and gives its output.
    static QString Do(const QStringList& arguments);
    // Gives the window the keyboard and presses keys such as "alt+f" or "Return".
    static void Press(const QString& window, const QStringList& keys);

private:
    Process server_;
    Process windowManager_;
};

// Hears the bell of the display, from when it is made. Make it after the Display.
class Bell {
public:
    Bell();
    ~Bell();

    // Whether the bell has rung since it was made or last asked, waiting for it if need be.
    [[nodiscard]] bool WaitForRing();
    // Whether it has rung, without waiting.
    [[nodiscard]] bool HasRung();

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> connection_;
};

} // namespace korva::test
