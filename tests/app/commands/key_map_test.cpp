/*
 * Loads keyboard files and checks which command a key press runs. The fixture writes the
 * preferences that name the files, and Press sends a key through translation and dispatch and
 * reads back the command that was posted. Bound but disallowed keys must stay distinct from
 * unbound ones, as only the latter give nullopt.
 */
#include "app/commands/key_map.h"

#include "app/support/settings.h"
#include "platform/desktop/placement.h"
#include "tests/support/testing.h"

#include <QKeyEvent>

namespace korva::test {
namespace {

using enum Command;

// Being the main window as well as the fixture, it receives the commands that the key map posts.
class Keys : public testing::Test, public QWidget {
protected:
    Keys()
    {
        SetMainWindow(this);
        Paths().userPreferences = "C:\\USER.INI";
        PutFile("C:\\USER.INI", "[Keyboard Types]\nKeyFile0=C:\\A.KEY\nKeyFile1=C:\\NONE.KEY");
    }

    void customEvent(QEvent* event) override { posted_ = As<PostedCommand>(event)->command; }

    // The command that the key runs, None when it only beeps, nothing when it is not bound.
    std::optional<Command> Press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        KeyStroke stroke = ToKeyStroke(QKeyEvent(QEvent::KeyPress, key, modifiers));
        keys_.TranslateKeypadKey(stroke);
        posted_ = None;
        const bool bound = keys_.DispatchKey(stroke);
        // The command arrives as a posted event, so posted_ holds it only after this call.
        QCoreApplication::sendPostedEvents();
        return bound ? std::optional(posted_) : std::nullopt;
    }

    CommandStates states_;
    CKeyMap keys_{states_};
    Command posted_ = None;
    User user_;
};

} // namespace

TEST_F(Keys, RunWhatTheFileBindsWhenItIsAllowed)
{
    // The first number is the key and the last the command. Key 113 is F2 and appears twice, so
    // 32860 replaces 32797.
    PutFile("C:\\A.KEY",
            "112 0 5 0 32814\r\n113 0 0 0 32797\r\n113 0 0 0 32860\r\n104 0 0 0 32857\r\n114 0 0 0 "
            "32823\r\n115 0 0 0 32771\r\n");
    keys_.Load();
    states_.EnableCommand(kFrameWindow, RecordingPause);
    states_.ApplyCommandStates(kFrameWindow);

    EXPECT_EQ(Press(Qt::Key_F1), std::nullopt);
    EXPECT_EQ(Press(Qt::Key_F2), About) << "the later line wins";
    // F3 is bound, but its command was not enabled, hence None and not nullopt.
    EXPECT_EQ(Press(Qt::Key_F3), None);
    EXPECT_EQ(Press(Qt::Key_F4), RecordingPause);
    EXPECT_EQ(Press(Qt::Key_Up, Qt::KeypadModifier), HelpContents);
    EXPECT_EQ(Press(Qt::Key_8, Qt::KeypadModifier), HelpContents);
    EXPECT_EQ(Press(Qt::Key_Up), std::nullopt);

    // While busy, F2 keeps its binding but runs nothing; StopSearch must still get through.
    Status().busy = true;
    EXPECT_EQ(Press(Qt::Key_F2), None);
    EXPECT_EQ(Press(Qt::Key_F1, Qt::ControlModifier), StopSearch);
}

TEST_F(Keys, BadLinesAreReportedOnceAndTheRestLoads)
{
    PutFile("C:\\A.KEY", "65 0 0 0 1\n13 0 0 0 1\n112 0 0\nnonsense\n146 0 0 0 1\n113 0 0 0 32860");
    // One box for each kind of fault names the first line that has it, though further lines are
    // bad too.
    user_.ExpectBox("Invalid key specified in line #1 ");
    user_.ExpectBox("Invalid format specified in line #3 ");
    keys_.Load();
    keys_.Load();
    EXPECT_EQ(Press(Qt::Key_F2), About);

    // This selects KeyFile1, which does not exist. The bindings of the earlier file must not
    // survive the failed load.
    UserIni().WriteInt(kUserSettings, "DefKeyboard", 1);
    user_.ExpectBox("Data File:  C:\\NONE.KEY");
    keys_.Load();
    EXPECT_EQ(Press(Qt::Key_F2), std::nullopt);
}

} // namespace korva::test
