// The real program on a real display.
#include "platform/drives.h"
#include "platform/installation.h"
#include "platform/profile.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <sys/stat.h>

namespace korva::test {
namespace {

constexpr char kFrameTitle[] = "^KORVA-VELMO Research Software Version 4.0";

class Program : public testing::Test {
protected:
    explicit Program(const QStringList& displayOptions = {}) : display_(displayOptions) {}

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

    // What comes after the program's first windows have opened.
    enum class Then {
        Nothing,
        UserRestores, // at once, from a taskbar
        ProgramAsks,  // it opens the window "Later" once the first ones have settled
    };

    struct BeforeSignOn {
        const char* show;
        const char* program;
        const char* title; // of the windows that it opens first
        int windows;       // how many of them
        const char* state; // theirs, as StateOf gives it
        Then then = Then::Nothing;
    };

    // Signs on with each program in turn, ends it once its windows are as they should be, and sees signing
    // on go on.
    void SignOnWith(const std::vector<BeforeSignOn>& cases)
    {
        Process host;
        const QString port = StartHost(host);
        for (const auto& [show, program, title, count, state, then] : cases) {
            const QString frame = Start();
            Profile("C:\\KORVA\\COMM\\connections.ini").Write("Connection1", "Target", port);
            Profile("C:\\KORVA\\INI\\ADMIN.INI")
                .Write("Exec Applications", {{"BeforeSignon", program}, {"Show", show}});
            Display::Press(frame, {"alt+f", "g"});
            QStringList windows;
            const bool reached = WaitFor([&] {
                windows = Display::Do({"search", "--name", title}).split('\n', Qt::SkipEmptyParts);
                return windows.size() == count &&
                       std::ranges::all_of(windows, [&](auto& w) { return StateOf(w) == state; });
            });
            EXPECT_TRUE(reached) << show << ' ' << program << ": " << StateOf(windows.value(0)).toStdString();
            // Show governs only the windows that the program maps in the first 2 s.
            const QDeadlineTimer settled(std::chrono::seconds(2));

            if (then == Then::UserRestores) {
                Display::Do({"windowactivate", windows.value(0)});
                EXPECT_TRUE(WaitFor([&] { return settled.hasExpired(); }));
                EXPECT_EQ(StateOf(windows.value(0)), "shown") << show << ' ' << program;
            } else if (then == Then::ProgramAsks) {
                EXPECT_TRUE(WaitFor([&] { return settled.hasExpired(); }));
                Release(kGo);
                QString later;
                EXPECT_TRUE(WaitFor([&] {
                    later = Display::Do({"search", "--name", "^Later$"});
                    return !later.isEmpty() && StateOf(later) == "shown";
                })) << show
                    << ' ' << program << ": " << StateOf(later).toStdString();
                windows << later;
            }

            EXPECT_FALSE(HostScreenShown());
            for (const QString& window : windows)
                Display::Do({"windowkill", window});
            EXPECT_TRUE(WaitFor(HostScreenShown)) << show << ' ' << program;
            client_.kill();
            EXPECT_TRUE(WaitFor([&] { return client_.state() == QProcess::NotRunning; }));
        }
    }

    // A pipe at which a program of the test waits until the test lets it go on.
    static constexpr char kGo[] = "C:\\GO";

    static void MakePipe(const char* dosPath)
    {
        ASSERT_EQ(mkfifo(QFile::encodeName(ToNativePath(dosPath)).constData(), 0600), 0);
    }

    // Blocks until the program is there to be told.
    static void Release(const char* dosPath)
    {
        QFile pipe(ToNativePath(dosPath));
        ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
        pipe.write("go\n");
    }

    // Whether the practice host's first screen is shown, near the top.
    static bool HostScreenShown()
    {
        for (int row = 1; row <= 4; ++row) {
            if (DdeRequest("LINE" + QString::number(row)).contains("PRACTICE HOST"))
                return true;
        }
        return false;
    }

    // The practice host on a free port, which it gives.
    static QString StartHost(Process& host)
    {
        return host.StartAndReadLine(InstalledProgram("korva-host"), {"--port", "0"}).section(':', -1);
    }

    // The client's answer, as gdbus prints it.
    static QString DdeRequest(const QString& item)
    {
        return test::Run("gdbus", {"call", "--session", "--dest", "org.korva.KORVA", "--object-path",
                                   "/System", "--method", "org.korva.Dde.Request", item})
            .output;
    }

    static QString Place(const QString& window)
    {
        return Display::Do({"getwindowgeometry", window}).section('\n', 1);
    }

    SessionBus bus_;
    Display display_;
    Process client_;
};

class ProgramOnADisplayThatKnowsNoOwners : public Program {
protected:
    ProgramOnADisplayThatKnowsNoOwners() : Program({"-extension", "X-Resource"}) {}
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

TEST_F(Program, RingsTheBellForAKeyWhoseFrameCommandIsGrey)
{
    InstallDrive();
    Process host;
    Profile("C:\\KORVA\\COMM\\connections.ini").Write("Connection1", "Target", StartHost(host));
    PutFile("C:\\KORVA\\KEYS\\STANDARD.KEY", "120 0 0 0 32793\r\n"); // F9: Communications
    const QString frame = Start();
    Bell bell;
    Display::Press(frame, {"alt+f", "g"});
    ASSERT_TRUE(WaitFor([] { return DdeRequest("STATUS").contains("Ready"); }));

    (void)bell.HasRung();
    Display::Press(frame, {"F9"});
    EXPECT_TRUE(bell.WaitForRing()) << "on line, Communications is grey";
    EXPECT_EQ(Display::FindWindows("^Communications"), QStringList());
}

TEST_F(Program, StartsTheProgramBeforeSignOnHiddenOrMinimizedAsShowSays)
{
    // xmessage says nothing of its process, clientck does, and a script's programs are the script's too. The
    // script opens two windows at once, and a third when it asks a question later.
    PutFile("C:\\BEFORE.SH",
            "#!/bin/sh\n"
            "xmessage -title Before x &\n"
            "xmessage -title 'Before too' x &\n"
            "read go < \"$1\" && xmessage -title Later x\n"
            "wait\n");
    QFile::setPermissions(ToNativePath("C:\\BEFORE.SH"), QFile::ReadOwner | QFile::ExeOwner);
    MakePipe(kGo);
    SignOnWith({
        {"0", "xmessage -title Before x", "^Before$", 1, "hidden"},
        {"0", "C:\\BEFORE.SH C:\\GO", "^Before", 2, "hidden", Then::ProgramAsks},
        {"1", "C:\\KORVA\\CLIENTCK.EXE", "^Client Validation$", 1, "minimized", Then::UserRestores},
        {"2", "C:\\BEFORE.SH C:\\GO", "^Before", 2, "minimized", Then::ProgramAsks},
        {"2", "xmessage -title Before x", "^Before$", 1, "minimized", Then::UserRestores},
        {"3", "xmessage -title Before x", "^Before$", 1, "shown"},
    });
}

TEST_F(ProgramOnADisplayThatKnowsNoOwners, FindsTheWindowsOfAProgramThatNamesItsProcess)
{
    SignOnWith({
        {"0", "C:\\KORVA\\CLIENTCK.EXE", "^Client Validation$", 1, "hidden"},
        {"2", "C:\\KORVA\\CLIENTCK.EXE", "^Client Validation$", 1, "minimized"},
    });
}

TEST_F(Program, StaysUntilTheProgramAfterSignOffHasOpenedAsShowSays)
{
    // LATE.SH opens its window when the test says so, AFTER.SH opens none.
    PutFile("C:\\LATE.SH", "#!/bin/sh\nread go < \"$1\" && exec xmessage -title 'After late' x\n");
    PutFile("C:\\AFTER.SH", "#!/bin/sh\nread go < \"$1\"\n");
    for (const char* script : {"C:\\LATE.SH", "C:\\AFTER.SH"})
        QFile::setPermissions(ToNativePath(script), QFile::ReadOwner | QFile::ExeOwner);
    constexpr char kLate[] = "C:\\LATE";
    MakePipe(kLate);
    MakePipe(kGo);
    const struct {
        const char* program;
        const char* window; // that it opens, hidden
        bool late;          // once the client's own windows have gone
        bool signedOff;     // by the user, 5 s before the client is closed
    } kCases[] = {
        {"xmessage -title After x", "^After$", false, false},
        {"C:\\LATE.SH C:\\LATE", "^After late$", true, false},
        {"C:\\AFTER.SH C:\\GO", nullptr, false, false}, // runs on, and the client ends all the same
        {"C:\\AFTER.SH C:\\GO", nullptr, false, true},  // by then a job in the background
    };
    Process host;
    const QString port = StartHost(host);
    for (const auto& [program, window, late, signedOff] : kCases) {
        SCOPED_TRACE(program);
        const QString frame = Start();
        Profile("C:\\KORVA\\COMM\\connections.ini").Write("Connection1", "Target", port);
        Profile("C:\\KORVA\\INI\\ADMIN.INI")
            .Write("Exec Applications", {{"AfterSignoff", program}, {"Show", "0"}});
        Display::Press(frame, {"alt+f", "g"});
        ASSERT_TRUE(WaitFor([] { return DdeRequest("STATUS").contains("Ready"); }));

        if (signedOff) {
            // At the host's first screen, Sign Off ends the session at once.
            Display::Press(frame, {"alt+f", "g"});
            ASSERT_TRUE(WaitFor([] { return DdeRequest("STATUS").contains("Offline"); }));
            // The program started before the status said so.
            const QDeadlineTimer firstWindowsDue(std::chrono::seconds(5));
            ASSERT_TRUE(WaitFor([&] { return firstWindowsDue.hasExpired(); }));
            Display::Press(frame, {"alt+F4"});
            // Well within the 5 s that the client waits for a program that it has just started.
            EXPECT_TRUE(
                WaitFor([&] { return client_.state() == QProcess::NotRunning; }, std::chrono::seconds(3)));
        } else {
            // Closing the frame while on line signs off first.
            Display::Press(frame, {"alt+F4"});
            Display::Press(Display::WaitForWindow("^Exit Application$"), {"Return"});
        }
        if (late) {
            EXPECT_TRUE(WaitFor([] { return Display::FindWindows(kFrameTitle).isEmpty(); }));
            Release(kLate);
        }
        EXPECT_EQ(ExitCode(), 0);
        if (window) {
            const QString opened = Display::Do({"search", "--name", window});
            EXPECT_EQ(StateOf(opened), "hidden");
            Display::Do({"windowkill", opened});
        }
    }
    Release(kGo);
}

TEST_F(Program, FailsAfterTheFatalMessage)
{
    PutFile(kWinIniPath, "[Korva/Velmo Version 4.0]\nadmin path=C:\\NONE.INI");
    Display::Press(Start("^KORVA-VELMO$"), {"Return"});
    EXPECT_EQ(ExitCode(), 1);
}

} // namespace korva::test
