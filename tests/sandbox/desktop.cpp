/*
 * Starts a message bus and an X server with a window manager, works windows through xdotool, and
 * listens for the bell on an X connection of its own. The constructors put the addresses into the
 * environment, where xdotool, Bell and later programs find them, so they must run before any of
 * these.
 */
#include "tests/sandbox/desktop.h"

#include <X11/XKBlib.h>

namespace korva::test {

SessionBus::SessionBus()
{
    // Without forking, the daemon stays a child of the test. Its printed address is the line that
    // is waited for.
    const QStringList arguments = {"--session", "--nofork", "--print-address",
                                   "--address=unix:path=" + Sandbox::Path("bus")};
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon_.StartAndReadLine("dbus-daemon", arguments).toLocal8Bit());
}

Display::Display(const QStringList& serverOptions)
{
    // With -displayfd 1 the server picks a free number and prints it when it is ready, so 5
    // becomes ":5". -noreset keeps it from starting afresh when its last client leaves.
    const QStringList arguments =
        QStringList{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"} +
        serverOptions;
    qputenv("DISPLAY", ':' + server_.StartAndReadLine("Xvfb", arguments).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Openbox runs the startup command once it is up, so reading "ready" means that windows can be
    // activated.
    windowManager_.StartAndReadLine("openbox", {"--sm-disable", "--startup", "echo ready"});
}

QStringList Display::FindWindows(const QString& title)
{
    // No match gives empty output, which must become an empty list and not one empty id.
    return Do({"search", "--onlyvisible", "--name", title}).split('\n', Qt::SkipEmptyParts);
}

QString Display::WaitForWindow(const QString& title)
{
    QStringList found;
    return WaitFor([&] { return !(found = FindWindows(title)).isEmpty(); }) ? found.first() : QString();
}

QString Display::Do(const QStringList& arguments)
{
    return Run("xdotool", arguments).output.trimmed();
}

void Display::Press(const QString& window, const QStringList& keys)
{
    // Asks again on each try, since a new window may not take the focus at once.
    const auto focused = [&] { return Do({"windowactivate", window, "getwindowfocus"}) == window; };
    // Going on would send the keys to some other window.
    if (!WaitFor(focused))
        qFatal("Window %s did not get the keyboard", qPrintable(window));
    Do(QStringList{"key"} + keys);
}

// A client sees the bell only through the keyboard extension, which tells it of every ring.
Bell::Bell() : connection_(XOpenDisplay(nullptr), XCloseDisplay)
{
    int event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!connection_ || !XkbQueryExtension(connection_.get(), nullptr, &event, &error, &major, &minor) ||
        !XkbSelectEvents(connection_.get(), XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask))
        qFatal("The display does not tell of its bell");
    // Makes sure the server has handled the request before a test goes on, or an early ring could
    // be missed.
    XSync(connection_.get(), False);
}

Bell::~Bell() = default;

bool Bell::HasRung()
{
    bool rung = false;
    // Empties the queue, so several rings count as one and the next call starts anew.
    while (XPending(connection_.get()) > 0) {
        XEvent event;
        XNextEvent(connection_.get(), &event);
        rung = true;
    }
    return rung;
}

bool Bell::WaitForRing()
{
    return WaitFor([this] { return HasRung(); });
}

} // namespace korva::test
