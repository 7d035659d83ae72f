// A new user's first hour: the installed programs, on a real display and bus, worked with real keys.
#include "platform/drives.h"
#include "platform/profile.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

#include <QDirIterator>

namespace korva::test {
namespace {

constexpr char kFrameTitle[] = "^KORVA-VELMO Research Software Version 4.0";

// Asks the running client for one item over the session bus. The answer is gdbus's printed form of
// the reply, with its punctuation, so callers look for a part of it rather than compare.
QString Request(const QString& item)
{
    return Run("gdbus", {"call", "--session", "--dest", "org.korva.KORVA", "--object-path", "/System",
                         "--method", "org.korva.Dde.Request", item})
        .output;
}

// Waits until one of the first eight lines holds the text and the status is Ready in the same
// round. Callers send keys next, so the text alone would not be enough.
bool ScreenShows(const QString& text)
{
    return WaitFor([&] {
        bool shown = false;
        for (int row = 1; row <= 8 && !shown; ++row)
            shown = Request("LINE" + QString::number(row)).contains(text);
        return shown && Request("STATUS").contains("Ready");
    });
}

// The native path of a file below the directory, once there is one.
QString WaitForFile(const QString& dosDirectory, const QString& pattern)
{
    QString found;
    // Makes a new iterator on each try, so that files created since the last one are seen. next()
    // gives an empty string when there is no match.
    const auto look = [&] {
        QDirIterator files(ToNativePath(dosDirectory), {pattern}, QDir::Files, QDirIterator::Subdirectories);
        return !(found = files.next()).isEmpty();
    };
    return WaitFor(look) ? found : QString();
}

// The lone Shift types nothing, but Press waits until the window has the keyboard, and the typed
// text then goes there.
void Enter(const QString& window, const QString& text)
{
    Display::Press(window, {"Shift_L"});
    Display::Do({"type", text + '\r'});
}

} // namespace

TEST(Product, TakesANewUserFromTheFirstRunToAPrintout)
{
    // The blank in the name shows whether the installed files cope with one.
    const QString prefix = Sandbox::Path("any prefix");
    ASSERT_EQ(test::Run(CMAKE, {"--install", BUILD_DIRECTORY, "--prefix", prefix}).exitCode, 0);
    EXPECT_EQ(test::Run("grep", {"-qF", prefix + "/bin/korva", prefix + "/share/applications/korva.desktop"})
                  .exitCode,
              0);

    // The bus and the display set environment variables that the host and the client inherit, so
    // they must come first.
    const SessionBus bus;
    const Display display;
    Process host, client;
    // Port 0 lets the system choose. The host's first line ends in the real port, after the last
    // colon.
    const QString port = host.StartAndReadLine(prefix + "/bin/korva-host", {"--port", "0"}).section(':', -1);
    client.start(prefix + "/bin/korva", {});
    const QString frame = Display::WaitForWindow(kFrameTitle);
    // An empty name means that no window came up, and the steps below need one to send keys to.
    ASSERT_NE(frame, "");
    // The settings are written once the window of the first run is up, and before the sign-on
    // below, which needs the host's port.
    Profile("C:\\KORVA\\COMM\\connections.ini").Write("Connection1", "Target", port);
    Profile("C:\\KORVA\\INI\\USERPREF.INI")
        .Write("Current USP Settings", {{"Validation", "1"}, {"Fast Print", "1"}});
    Profile("C:\\KORVA\\INI\\IMAGE.INI").Write("Image Preferences", "AutoSave", "1");

    Display::Press(frame, {"alt+f", "g"});
    // The dialog comes up because Validation was set to 1. The client chosen with Down is checked
    // below.
    Display::Press(Display::WaitForWindow("^Client Validation$"), {"Down", "Return"});
    ASSERT_TRUE(ScreenShows("PRACTICE HOST"));
    Enter(frame, "reader");
    ASSERT_TRUE(ScreenShows("LIBRARIES"));
    EXPECT_THAT(Request("CLIENT"), Has("1002-MERIDIAN"));
    Enter(frame, "patent;util;tidal");
    ASSERT_TRUE(ScreenShows("1 OF 1 DOCUMENTS"));

    Display::Press(frame, {"F8"});
    ASSERT_TRUE(ScreenShows("You have confirmed"));
    Display::Press(frame, {"Return"});
    // Ctrl+A selects the proposed name, so that the typed one replaces it.
    Display::Press(Display::WaitForWindow("Print/Download$"), {"alt+p", "alt+k", "alt+n", "ctrl+a"});
    Display::Do({"type", "PATENT.DSK\r"});
    Display::Press(Display::WaitForWindow("^KORVA-VELMO$"),
                   {"Return"}); // the proposed name of the formatted file
    ASSERT_TRUE(ScreenShows("1 OF 1 DOCUMENTS"));
    // The formatted file takes the name typed above with another ending. Lower case makes the
    // check independent of capitals in the text.
    EXPECT_THAT(GetFile("C:\\KORVA\\DOWNLOAD\\PATENT.FRM").toLower(), Has("tidal"));
    // The PDF may appear after the screen is back, hence the wait for it.
    EXPECT_THAT(test::Run("pdftotext", {WaitForFile("C:\\KORVA\\PRINT", "*.pdf"), "-"}).output.toLower(),
                Has("tidal"));

    Display::Press(frame, {"alt+i", "f"});
    EXPECT_NE(WaitForFile("C:\\KORVA\\IMAGES", "IMAGE001.TSC"), "");
    ASSERT_TRUE(ScreenShows("1 OF 1 DOCUMENTS"));

    // The same keys that signed on now start the sign-off, and after the summary they end the
    // session.
    Display::Press(frame, {"alt+f", "g"});
    ASSERT_TRUE(ScreenShows("SIGN OFF"));
    Enter(frame, "n");
    ASSERT_TRUE(ScreenShows("SUMMARY"));
    Display::Press(frame, {"alt+f", "g"});
    // The program is closed only once it is offline, so that its exit does not meet a session
    // still ending.
    ASSERT_TRUE(WaitFor([] { return Request("STATUS").contains("Offline"); }));
    Display::Press(frame, {"alt+f", "x"});
    ASSERT_TRUE(WaitFor([&] { return client.state() == QProcess::NotRunning; }));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}

} // namespace korva::test
