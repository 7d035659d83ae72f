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

TEST_F(Program, RingsTheBellForAKeyWhoseFrameCommandIsGrey)
{
    InstallDrive();
    Process host;
    const QString port =
        host.StartAndReadLine(InstalledProgram("korva-host"), {"--port", "0"}).section(':', -1);
    Profile("C:\\KORVA\\COMM\\connections.ini").Write("Connection1", "Target", port);
    PutFile("C:\\KORVA\\KEYS\\STANDARD.KEY", "120 0 0 0 32793\r\n"); // F9: Communications
    const QString frame = Start();
    Bell bell;
    Display::Press(frame, {"alt+f", "g"});
    const auto status = [] {
        return test::Run("gdbus", {"call", "--session", "--dest", "org.korva.KORVA", "--object-path",
                                   "/System", "--method", "org.korva.Dde.Request", "STATUS"})
            .output;
    };
    ASSERT_TRUE(WaitFor([&] { return status().contains("Ready"); }));

    (void)bell.HasRung();
    Display::Press(frame, {"F9"});
    EXPECT_TRUE(bell.WaitForRing()) << "on line, Communications is grey";
    EXPECT_EQ(Display::FindWindows("^Communications"), QStringList());
}

TEST_F(Program, FailsAfterTheFatalMessage)
{
    PutFile(kWinIniPath, "[Korva/Velmo Version 4.0]\nadmin path=C:\\NONE.INI");
    Display::Press(Start("^KORVA-VELMO$"), {"Return"});
    EXPECT_EQ(ExitCode(), 1);
}

} // namespace korva::test
