/*
 * Checks the main frame as InitInstance leaves it, and the date pane of the status bar. The frame
 * tests change ini files first and then call Start, because start-up reads them. What the frame
 * allows is looked at in its menu actions, in OnCommand and in the dialog of all commands. The
 * status bar tests run without the program: they hand StatusPanes a clock of their own and count
 * how often it is asked.
 */
#include "app/shell/main_frame.h"

#include "app/shell/research_app.h"
#include "app/support/settings.h"
#include "tests/sandbox/desktop.h"
#include "tests/support/testing.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBrowser>

#include <ctime>
#include <optional>

namespace korva::test {
namespace {

class MainFrame : public testing::Test {
protected:
    MainFrame() { InstallDrive(); }

    CMainFrame& Start(const QStringList& arguments = {})
    {
        EXPECT_TRUE(app_.InitInstance(arguments));
        return app_.MainFrame();
    }

    // Members are destroyed from the last to the first, so the program goes while its bus and user
    // are still there.
    SessionBus bus_;
    User user_;
    CResearchApp app_;
};

// Each menu gets its own list of keys, since a letter need be unique only within one menu: &File
// and &Format side by side both give Alt+F and fail, while a submenu may use F again.
void ExpectUniqueMnemonics(const QList<QAction*>& items)
{
    QStringList seen;
    for (const QAction* item : items) {
        const QString key = QKeySequence::mnemonic(item->text()).toString();
        if (item->isVisible() && !key.isEmpty()) {
            EXPECT_FALSE(seen.contains(key)) << item->text().toStdString();
            seen << key;
        }
        if (const auto* menu = item->menu<QMenu*>())
            ExpectUniqueMnemonics(menu->actions());
    }
}

} // namespace

TEST_F(MainFrame, StartsOfflineWithWhatTheAdministratorAllows)
{
    Profile("C:\\KORVA\\INI\\OPTSOFF.INI").Write("Menu", "0", "IDF_SETUP_COMMUNICATIONS");
    CMainFrame& frame = Start();
    EXPECT_TRUE(FindWindow("splash"));
    EXPECT_EQ(Child<QLabel>(frame, "messagePane").text(), "Offline");
    const std::pair<QString, bool> enabled[] = {{"Sign On", true},
                                                {"Page Setup", true},
                                                {"Next Page", false},
                                                {"Cascade", false},
                                                {"Communications", false}};
    for (const auto& [name, expected] : enabled)
        EXPECT_EQ(Child<QAction>(frame, name).isEnabled(), expected) << name.toStdString();
    EXPECT_FALSE(frame.OnCommand(Command::Communications)) << "not from a key file either";
    ExpectUniqueMnemonics(frame.menuBar()->actions());
}

TEST_F(MainFrame, StartsMinimizedAndWithoutSigningOnForDde)
{
    Profile("C:\\KORVA\\INI\\USERPREF.INI").WriteInt(kUserSettings, "Automatic Signon", 1);
    CMainFrame& frame = Start({"/d"});
    // A sign-on that start-up had merely posted would run here, so the null session window below
    // shows that none was asked for.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(FindWindow("splash"));
    EXPECT_TRUE(frame.isMinimized());
    EXPECT_EQ(frame.Stream().SessionWindow(), nullptr);
}

TEST_F(MainFrame, AllCommandsListsWhatCanRunAndRunsTheChoice)
{
    CMainFrame& frame = Start();
    frame.States().EnableCommand(kFrameWindow, Command::ChangeLibrary);
    frame.States().ApplyCommandStates(kFrameWindow);
    // Laid down before the trigger, because the dialog holds up the trigger until it is closed.
    user_.ExpectDialog("allCommands", [](QDialog& dialog) {
        auto& list = Child<QListWidget>(dialog, "commands");
        QStringList lines;
        for (int row = 0; row < list.count(); ++row)
            lines << list.item(row)->text();
        EXPECT_THAT(lines, testing::ElementsAre("Change Library (.cl)", "Exit", "Sign On"));
        EXPECT_EQ(Child<QLabel>(dialog, "description").text(), "Select another library to search.");

        Click(dialog, "help");
        EXPECT_TRUE(Child<QTextBrowser>(dialog, "page").toPlainText().startsWith("All Commands"));
        // Row 1 is Exit, so ok closes the frame, which the wait after the trigger sees.
        list.setCurrentRow(1);
        Click(dialog, "ok");
    });
    Child<QAction>(frame, "All Commands").trigger();
    EXPECT_TRUE(WaitFor([&] { return !frame.isVisible(); }));
}

// Midnight is no time at all where the clocks go forward at it, and a skipped day has no start at all. The
// pane turns at the start of the day all the same, well before the minute after which a pane that missed it
// looks again, and its timer, asked once on the way, never runs again at once: a clock asked at every pass
// of the event loop would keep a core busy until the day turns.
TEST(StatusBar, TurnsToTheNewDateAtTheStartOfTheDay)
{
    const struct {
        const char* zone;
        QDate day;
        QString nextDay;
    } kCases[] = {
        {"UTC", {2026, 3, 3}, "Wednesday, March 04, 2026"},
        {"America/Santiago", {2026, 9, 5}, "Sunday, September 06, 2026"},
        {"Asia/Beirut", {2026, 3, 28}, "Sunday, March 29, 2026"},
        {"Africa/Cairo", {2026, 4, 23}, "Friday, April 24, 2026"},
        {"Pacific/Apia", {2011, 12, 29}, "Saturday, December 31, 2011"}, // the 30th was skipped
    };
    // An unset TZ and an empty one mean different things to the C library, so the two are kept
    // apart for putting it back.
    const std::optional<QByteArray> zoneBefore =
        qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
    for (const auto& [zone, day, nextDay] : kCases) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        // Makes the C library take the new zone before the local time below is built.
        tzset();
        QStatusBar infoBar, statusBar;
        QElapsedTimer running;
        running.start();
        // The day ends 200 ms later. The clock adds real time to this, so in Santiago it goes from
        // here straight to 01:00 of the next day.
        const QDateTime start(day, {23, 59, 59, 800});
        int asked = 0;
        // Declared after everything its clock refers to, so it is destroyed first and cannot ask
        // through a dangling reference.
        const StatusPanes panes(infoBar, statusBar, [&] {
            ++asked;
            return start.addMSecs(running.elapsed());
        });
        const QLabel& date = Child<QLabel>(statusBar, "datePane");
        EXPECT_EQ(date.text(), day.toString("dddd, MMMM dd, yyyy"));
        EXPECT_TRUE(WaitFor([&] { return date.text() == nextDay; }, std::chrono::seconds(20)));
        for (int pass = 0; pass < 10; ++pass)
            QCoreApplication::processEvents();
        // Once for the first date, once on the way and once at the turn.
        EXPECT_LE(asked, 3) << "the clock was asked again and again";
    }
    zoneBefore ? qputenv("TZ", *zoneBefore) : qunsetenv("TZ");
    tzset();
}

// Nor does a clock that has no time to give.
TEST(StatusBar, AClockWithoutATimeIsNotAskedAgainAtOnce)
{
    QStatusBar infoBar, statusBar;
    int asked = 0;
    const StatusPanes panes(infoBar, statusBar, [&] {
        ++asked;
        return QDateTime();
    });
    for (int pass = 0; pass < 10; ++pass)
        QCoreApplication::processEvents();
    // The one call comes as the panes are made. A timer of no length, set for want of a valid
    // time, would have asked again during the ten passes.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Child<QLabel>(statusBar, "datePane").text(), "");
}

} // namespace korva::test
