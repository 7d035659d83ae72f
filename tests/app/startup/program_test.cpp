// The real program on a real display.
#include "platform/drives.h"
#include "platform/installation.h"
#include "platform/profile.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

namespace korva::test {
namespace {

constexpr char kFrameTitle[] = "^KORVA-VELMO Research Software Version 4.0";

class Program : public testing::Test {
protected:
    QString Start(const QString& title = kFrameTitle)
    {
        client_.start(InstalledProgram("korva"), {});
        return Display::WaitForWindow(title);
    }

    int ExitCode()
    {
        EXPECT_TRUE(WaitFor([&] { return client_.state() == QProcess::NotRunning; }));
        EXPECT_EQ(client_.exitStatus(), QProcess::NormalExit) << client_.readAllStandardError().toStdString();
        return client_.exitCode();
    }

    // What the window manager has made of a window: "shown", "minimized", or "hidden" once it has let go of
    // it.
    static QString StateOf(const QString& window)
    {
        const QString properties =
            test::Run("xprop", {"-id", window, "WM_STATE", "_NET_FRAME_EXTENTS"}).output;
        const bool unmapped = test::Run("xwininfo", {"-id", window}).output.contains("IsUnMapped");
        if (properties.contains("window state: Iconic") && unmapped)
            return "minimized";
        if (properties.contains("window state: Normal") && !unmapped)
            return "shown";
        const bool wasManaged = properties.contains("_NET_FRAME_EXTENTS(CARDINAL)");
        return wasManaged && !properties.contains("WM_STATE(WM_STATE)") && unmapped ? "hidden" : "";
    }

    static QString Place(const QString& window)
    {
        return Display::Do({"getwindowgeometry", window}).section('\n', 1);
    }

    SessionBus bus_;
    Display display_;
    Process client_;
};

} // namespace

TEST_F(Program, KeepsItsPlaceAndClosesTheNamedWindowsAtExit)
{
    QString frame = Start();
    Display::Do({"windowsize", "--sync", frame, "900", "600", "windowmove", "--sync", frame, "50", "70"});
    const QString place = Place(frame);
    Display::Press(frame, {"alt+f", "x"});
    EXPECT_EQ(ExitCode(), 0);

    Profile("C:\\KORVA\\INI\\ADMIN.INI").Write("Close Applications", "0", "Event Tester");
    Process other;
    other.start("xev", {});
    ASSERT_NE(Display::WaitForWindow("^Event Tester$"), "");
    frame = Start();
    EXPECT_EQ(Place(frame), place);
    Display::Press(frame, {"alt+F4"});
    EXPECT_EQ(ExitCode(), 0);
    EXPECT_TRUE(WaitFor([&] { return other.state() == QProcess::NotRunning; }));
}

TEST_F(Program, StartsTheProgramBeforeSignOnHiddenOrMinimizedAsShowSays)
{
    // xmessage says nothing of its process, clientck does, and a script's program is the script's too.
    PutFile("C:\\BEFORE.SH", "#!/bin/sh\nxmessage -title Before x\n");
    QFile::setPermissions(ToNativePath("C:\\BEFORE.SH"), QFile::ReadOwner | QFile::ExeOwner);
    const struct {
        const char* show;
        const char* program;
        const char* title;
        const char* state;
    } cases[] = {
        {"0", "xmessage -title Before x", "^Before$", "hidden"},
        {"1", "C:\\KORVA\\CLIENTCK.EXE", "^Client Validation$", "minimized"},
        {"2", "C:\\BEFORE.SH", "^Before$", "minimized"},
        {"3", "xmessage -title Before x", "^Before$", "shown"},
    };
    const QString frame = Start();
    for (const auto& [show, program, title, state] : cases) {
        Profile("C:\\KORVA\\INI\\ADMIN.INI")
            .Write("Exec Applications", {{"BeforeSignon", program}, {"Show", show}});
        Display::Press(frame, {"alt+f", "g"});
        QString window;
        EXPECT_TRUE(WaitFor([&] {
            window = Display::Do({"search", "--name", title}).section('\n', 0, 0);
            return !window.isEmpty() && StateOf(window) == state;
        })) << show
            << ' ' << program << ": " << StateOf(window).toStdString();

        // Signing on goes on when it ends, and here finds no host: two boxes say so.
        EXPECT_THAT(Display::FindWindows("^KORVA-VELMO$"), testing::IsEmpty());
        Display::Do({"windowkill", window});
        QString box, previous;
        for (int boxes = 0; boxes < 2; ++boxes, previous = box) {
            ASSERT_TRUE(WaitFor([&] {
                return !(box = Display::FindWindows("^KORVA-VELMO$").value(0)).isEmpty() && box != previous;
            }));
            Display::Press(box, {"Return"});
        }
        ASSERT_TRUE(WaitFor([] { return Display::FindWindows("^KORVA-VELMO$").isEmpty(); }));
    }
}

TEST_F(Program, FailsAfterTheFatalMessage)
{
    PutFile(kWinIniPath, "[Korva/Velmo Version 4.0]\nadmin path=C:\\NONE.INI");
    Display::Press(Start("^KORVA-VELMO$"), {"Return"});
    EXPECT_EQ(ExitCode(), 1);
}

} // namespace korva::test
