// The toolbars, their balloon help and their customizing, in the whole client.
#include "app/commands/command_table.h"
#include "app/toolbars/balloon_wnd.h"
#include "app/toolbars/cmd_tool_bar.h"
#include "app/toolbars/toolbar_editor.h"
#include "platform/desktop/icons.h"
#include "platform/installation.h"
#include "platform/pump.h"
#include "tests/app/client_fixture/client.h"
#include "tests/sandbox/desktop.h"
#include "tests/sandbox/full_disk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace korva::test {
namespace {

using enum Command;
using enum ToolbarRow;

const Profile kUserIni("C:\\KORVA\\INI\\USERPREF.INI");
constexpr Command kGap = kSeparator;

// The object name carries the enum's number, which is also the number in the row's profile
// section: First is toolbar1 and [TOOLBAR1].
CCmdToolBar& Row(Client& client, ToolbarRow row)
{
    return Child<CCmdToolBar>(client.Frame(), Format("toolbar%d", static_cast<int>(row)));
}

// What stands on the row, from left to right.
ToolbarLayout Shown(Client& client, ToolbarRow row)
{
    // Reads the live widgets, not the profile, so a test can tell a layout that was stored from
    // one that is displayed. An action without a CommandButton counts as a gap.
    const CCmdToolBar& toolbar = Row(client, row);
    ToolbarLayout shown;
    for (QAction* action : toolbar.actions()) {
        const auto* button = qobject_cast<CommandButton*>(toolbar.widgetForAction(action));
        shown << (button ? button->GetCommand() : kGap);
    }
    return shown;
}

QString ButtonName(Command command)
{
    return Format("button%d", static_cast<int>(command));
}

// Stores both layouts and makes the existing rows load them. Writing the profile does not alter a
// row by itself; a change of style does. Setting two different styles in turn guarantees a change
// whatever style the row had, and leaves it with pictures.
void Arrange(Client& client, const ToolbarLayout& first, const ToolbarLayout& second)
{
    ASSERT_TRUE(WriteToolbarLayout(First, first) && WriteToolbarLayout(Second, second));
    for (const ToolbarRow row : {First, Second}) {
        Row(client, row).SetButtonStyle(ButtonStyle::Text);
        Row(client, row).SetButtonStyle(ButtonStyle::Picture);
    }
}

// The dialog is not modal in Qt's sense, so User does not see it.
void Customize(Client& client, const std::function<void(QDialog&)>& action)
{
    // Without an interval the timer fires on each pass of the event loop, so it finds the dialog
    // while the command below is still running. The action has to close the dialog itself.
    QTimer timer;
    timer.callOnTimeout([&] {
        if (auto* dialog = qobject_cast<QDialog*>(FindWindow("customizeToolbar"))) {
            // Stopped before the action runs, because boxes opened there spin the event loop and
            // would otherwise start the action a second time.
            timer.stop();
            action(*dialog);
        }
    });
    timer.start();
    client.Do(CustomizeToolbar);
    // A timer that is still active means the dialog was never found and the action never ran.
    EXPECT_FALSE(timer.isActive());
}

void PointAt(QWidget& widget)
{
    // The move goes to the top-level window in that window's coordinates, so Qt itself works out
    // which widget lies under the pointer.
    QTest::mouseMove(widget.window()->windowHandle(), widget.mapTo(widget.window(), widget.rect().center()));
}

} // namespace

TEST(Toolbars, EveryButtonHasItsDrawing)
{
    int buttons = 0;
    for (const CommandInfo& info : CommandTable()) {
        for (const ToolbarRow row : {First, Images}) {
            if (const auto face = FindButtonFace(row, info.id)) {
                // A command without a face in a row is skipped silently, so the total below is
                // what catches faces that have disappeared. A command with a face in both rows
                // counts twice.
                ++buttons;
                EXPECT_FALSE(LoadIcon("buttons/" + face->icon).pixmap(24).isNull()) << info.name;
            }
        }
    }
    EXPECT_EQ(buttons, 59 + 37);
}

TEST(Toolbars, NonsenseInTheLayoutsBecomesSeparators)
{
    const Client client;
    // 32829 is Cite, and 98365 is 32829 + 65536, so cutting the number to 16 bits would wrongly
    // give Cite. A command of another row becomes a gap too: 32888 is Enlarge among the images but
    // nothing in First. An absurd count ends at the last key present, here 2, with the missing key
    // 1 as a gap. A negative count gives an empty First, while Second keeps one gap as its
    // placeholder.
    const struct {
        ToolbarRow row;
        const char* keys;
        ToolbarLayout layout;
    } cases[] = {
        {First, "NumOfButtons=5\n0=32829\n1=12345\n2=98365\n3=32888\n4=x", {Cite, kGap, kGap, kGap, kGap}},
        {First, "NumOfButtons=99999999999\n0=32829\n2=32828", {Cite, kGap, Full}},
        {First, "NumOfButtons=-7\n0=32829", {}},
        {Second, "NumOfButtons=-7", {kGap}},
        {Images, "NumOfButtons=2\n0=32829\n1=32888", {kGap, Enlarge}},
    };
    for (const auto& [row, keys, layout] : cases) {
        PutFile(kUserIni.Path(), Format("[TOOLBAR%d]\n%s", static_cast<int>(row), keys).toUtf8());
        EXPECT_EQ(ReadToolbarLayout(row), layout) << keys;
    }
}

TEST(Toolbars, ButtonsFollowTheSessionAndSendTheirCommands)
{
    ScriptedHost host;
    Client client;
    Arrange(client, {SignOn, ButtonMacro2}, {kGap});
    // The row adds a gap and the button for the second row by itself; neither is part of the
    // stored layout.
    EXPECT_EQ(Shown(client, First), (ToolbarLayout{SignOn, ButtonMacro2, kGap, ShowSecondRow}));
    EXPECT_FALSE(Child(Row(client, First), ButtonName(ButtonMacro2)).isEnabled());

    Customize(client, [](QDialog& dialog) {
        // Created inside the action, since only the macro dialog and not the surrounding one is
        // seen by User.
        User user;
        user.ExpectDialog("defineMacro", [](QDialog& macro) {
            Child<QLineEdit>(macro, "name").setText("  Full text ");
            Child<QPlainTextEdit>(macro, "commands").setPlainText(".fd;.fu");
            Click(macro, "appendEnter");
            Click(macro, "ok");
        });
        Child<QListWidget>(dialog, "categories").setCurrentRow(5);
        Click(dialog, ButtonName(ButtonMacro2));
        Click(dialog, "defineMacro");
        // The blanks around the name typed above have been trimmed.
        EXPECT_EQ(Child<QLabel>(dialog, "description").text(), "Full text");
        Click(dialog, "close");
    });

    ASSERT_TRUE(client.SignOn() && client.Show(host, Screen("Ready")));
    // Signing on turns the same place on the row from SignOn into SignOff.
    EXPECT_EQ(Shown(client, First).front(), SignOff);
    Click(Row(client, First), ButtonName(ButtonMacro2));
    EXPECT_EQ(host.NextCommand(), ".fd;.fu");
}

TEST(Toolbars, OneButtonPausesAndResumesTheRecording)
{
    ScriptedHost host;
    Client client;
    User user;
    ASSERT_TRUE(client.SignOn() && client.Show(host, Screen("Ready")));
    // The rows store opposite commands, so agreement between them can only come from the state of
    // the recording.
    Arrange(client, {RecordingPause}, {RecordingResume});
    const auto bothRowsOffer = [&](Command command) {
        // Pending events have to run first, or the rows may still show the state before the last
        // command.
        PumpPending();
        return std::ranges::all_of(std::array{First, Second}, [&](ToolbarRow row) {
            return Shown(client, row).front() == command &&
                   Child(Row(client, row), ButtonName(command)).isEnabled();
        });
    };
    EXPECT_FALSE(bothRowsOffer(RecordingPause));

    user.ExpectFileDialog("C:\\KORVA\\A.REC");
    client.Do(RecordingStart);
    ASSERT_TRUE(bothRowsOffer(RecordingPause));
    Click(Row(client, First), ButtonName(RecordingPause));
    ASSERT_TRUE(bothRowsOffer(RecordingResume));
    // Loads the stored Pause into the first row while the recording is paused; the row must still
    // offer Resume.
    Arrange(client, {RecordingPause}, {RecordingResume});
    ASSERT_TRUE(bothRowsOffer(RecordingResume)) << "rows that are loaded meanwhile";
    Click(Row(client, First), ButtonName(RecordingResume));
    EXPECT_TRUE(bothRowsOffer(RecordingPause));
}

TEST(Toolbars, FurtherRowsTakeTheirRoomAndTheSecondIsRemembered)
{
    {
        Client client;
        // Taken with only the first row visible, as the base from which the other rows' heights
        // are subtracted.
        const int height = client.Frame().GetChildArea().height();
        Click(Row(client, First), ButtonName(ShowSecondRow));
        PumpPending();
        EXPECT_EQ(client.Frame().GetChildArea().height(), height - Row(client, Second).height());
        client.Frame().States().SetWindowImageToolbar(kFrameWindow, true);
        EXPECT_EQ(client.Frame().GetChildArea().height(),
                  height - Row(client, Second).height() - Row(client, Images).height());
        // Closing the frame and leaving the block ends this client before the next one starts,
        // which can then know of the second row only from what was saved.
        client.Frame().close();
    }
    Client client;
    EXPECT_TRUE(Row(client, Second).isVisible());
    // The row's own last button has changed from showing the second row to hiding it.
    EXPECT_EQ(Shown(client, First).back(), HideSecondRow);
}

TEST(Toolbars, TheBalloonWaitsOnceAndThenFollowsThePointer)
{
    Client client;
    Arrange(client, {Cite, ButtonMacro1, kGap, Full}, {kGap});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&client.Frame()));
    PumpPending();
    // The lookup is by QLabel and name; static_cast checks nothing, so the widget named "balloon"
    // must remain a CBalloonWnd.
    auto& balloon = static_cast<CBalloonWnd&>(Child<QLabel>(client.Frame(), "balloon"));
    // Reports what is visible right after the move, without waiting. An empty result therefore
    // means either no help or help that is still delayed.
    const auto helpFor = [&](const QString& name) {
        PointAt(Child(Row(client, First), name));
        return balloon.isVisible() ? balloon.text() : "";
    };

    balloon.SetDelay(1000);
    EXPECT_EQ(helpFor(ButtonName(Cite)), "");
    ASSERT_TRUE(WaitFor([&] { return balloon.isVisible(); }));
    EXPECT_EQ(balloon.text(), "Cite");
    // Once a balloon has been up, the next button shows its own at once, with no second wait of
    // 1000 ms.
    EXPECT_EQ(helpFor(ButtonName(ButtonMacro1)), "Macro");
    // A gap hides the balloon but does not start the wait anew, as the next line shows.
    EXPECT_EQ(helpFor("separator"), "");
    EXPECT_EQ(helpFor(ButtonName(Full)), "Full");

    client.Frame().CancelButtonHelp();
    // Cancelling does start it anew, so the first button is delayed again.
    EXPECT_EQ(helpFor(ButtonName(Cite)), "");
    balloon.SetDelay(0);
    EXPECT_EQ(helpFor(ButtonName(Full)), "Full");
    // Zero means at once, while a negative delay shows nothing here, even coming straight from a
    // button whose balloon was up.
    balloon.SetDelay(-1);
    EXPECT_EQ(helpFor(ButtonName(Cite)), "");
}

TEST(Customizing, DropsAddMoveSeparateAndRemove)
{
    Client client;
    const User user;
    CCmdToolBar* one = &Row(client, First);
    CCmdToolBar* two = &Row(client, Second);
    const ToolbarLayout start{Cite, Full, kGap, Sort};
    // A default place means off the toolbars: as source the palette, as target nowhere. The target
    // index counts places before the source is taken out, so Cite from 0 to 3 lands in front of
    // Sort and ends at index 2. Dropping a button on the place just after itself, as Full from 1
    // to 2, puts a gap in front of it, unless one is there already. A gap may not land beside
    // another, nor beside the one the row adds at its end; a refused drop leaves the source where
    // it was.
    const struct {
        const char* what;
        Command command;
        ToolbarPlace from, to;
        ToolbarLayout first, second;
    } cases[] = {
        {"add at the end", Quiv, {}, {one, 4}, {Cite, Full, kGap, Sort, Quiv}, {kGap}},
        {"replace the placeholder", Quiv, {}, {two, 1}, start, {Quiv}},
        {"palette to nowhere", Quiv, {}, {}, start, {kGap}},
        {"move right", Cite, {one, 0}, {one, 3}, {Full, kGap, Cite, Sort}, {kGap}},
        {"move left", Sort, {one, 3}, {one, 0}, {Sort, Cite, Full, kGap}, {kGap}},
        {"own place", Full, {one, 1}, {one, 1}, start, {kGap}},
        {"gap", Full, {one, 1}, {one, 2}, {Cite, kGap, Full, kGap, Sort}, {kGap}},
        {"no second gap", Sort, {one, 3}, {one, 4}, start, {kGap}},
        {"no gap beside the row's own", kGap, {one, 2}, {one, 4}, start, {kGap}},
        {"refused move keeps its source", kGap, {one, 2}, {two, 0}, start, {kGap}},
        {"other row", Full, {one, 1}, {two, 0}, {Cite, kGap, Sort}, {Full}},
        {"off", Cite, {one, 0}, {}, {Full, kGap, Sort}, {kGap}},
    };
    for (const auto& drop : cases) {
        // Each case starts from the same rows, so the cases do not depend on their order.
        Arrange(client, start, {kGap});
        DropButton(drop.command, drop.from, drop.to);
        EXPECT_EQ(Shown(client, First), drop.first + (ToolbarLayout{kGap, ShowSecondRow})) << drop.what;
        EXPECT_EQ(Shown(client, Second), drop.second) << drop.what;
        // One key for each button plus NumOfButtons. After "off", three buttons must leave four
        // keys, so the key of the former fourth button has to go.
        EXPECT_EQ(kUserIni.Keys("ToolBar1").size(), drop.first.size() + 1) << drop.what;
    }
}

TEST(Customizing, AFullRowOrAFullDiskIsReportedAndChangesNothing)
{
    Client client;
    User user;
    // Sixty buttons fill a row, so one more entry of any sort is too many.
    const ToolbarLayout full(60, Cite);
    Arrange(client, full, {Sort});
    user.ExpectBox("to add a new button");
    DropButton(Sort, {&Row(client, Second), 0}, {&Row(client, First), 0});
    user.ExpectBox("to change the position");
    // From 0 to 1 would put a gap in front of the button, the 61st entry, so even a move within
    // the row is refused.
    DropButton(Cite, {&Row(client, First), 0}, {&Row(client, First), 1});
    {
        // The disk is full only inside this block; the checks after it read normally again.
        const FullDisk disk(10);
        user.ExpectBox("could not be written");
        DropButton(Sort, {&Row(client, Second), 0}, {});
    }
    EXPECT_EQ(ReadToolbarLayout(First), full);
    // Sort was refused by the first row and could not be removed on the full disk, so it must
    // still be here.
    EXPECT_EQ(Shown(client, Second), ToolbarLayout{Sort});
}

TEST(Customizing, TheDialogResetsTheRowsShownAndShutsOutTheFrame)
{
    InstallDrive();
    kUserIni.WriteInt("Toolbar", "TimerInterval", 300);
    Client client;
    User user;
    // Read before Arrange overwrites it, to compare with after the reset.
    const ToolbarLayout shipped = ReadToolbarLayout(First);
    Arrange(client, {Cite}, {Full});
    Customize(client, [&](QDialog& dialog) {
        const QWidget& button = Child(Row(client, First), ButtonName(ShowSecondRow));
        PumpPending();
        // Sent to the frame's window at the button's position, not to the button directly, so that
        // the frame's being shut out can take effect.
        QTest::mouseClick(client.Frame().windowHandle(), Qt::LeftButton, {},
                          button.mapTo(&client.Frame(), button.rect().center()));
        PumpPending();
        EXPECT_FALSE(Row(client, Second).isVisible());

        user.ExpectBox("will be restored", QMessageBox::Yes);
        Click(dialog, "reset");
        EXPECT_TRUE(Child<QRadioButton>(dialog, "helpOff").isChecked());
        // Reset replaces the 300 ms written above with half a second and turns the help off.
        EXPECT_EQ(Child<QComboBox>(dialog, "delay").currentText(), "0.50 seconds");
        Click(dialog, "helpOn");
        Child<QComboBox>(dialog, "delay").setCurrentText("1.50 seconds");
        Click(dialog, "close");
    });
    EXPECT_EQ(ReadToolbarLayout(First), shipped);
    // The second row was hidden during the reset, so it keeps its own layout.
    EXPECT_EQ(ReadToolbarLayout(Second), ToolbarLayout{Full});
    EXPECT_EQ(kUserIni.Int("Toolbar", "TimerInterval"), 1500);
}

TEST(Customizing, ARealPointerDragsAButtonOffTheToolbar)
{
    InstallDrive();
    // Bus and display are declared before the process because destruction runs in reverse order,
    // and the client needs both while it lives.
    const SessionBus bus;
    const Display display;
    Process client;
    client.start(InstalledProgram("korva"), {});
    const QString frame = Display::WaitForWindow("^KORVA-VELMO Research Software Version 4.0");
    Display::Press(frame, {"alt+f", "s", "t"});
    ASSERT_NE(Display::WaitForWindow("^Customize Toolbar$"), "");

    // The first button stands at the left, just below the menu bar.
    const int before = kUserIni.Int("ToolBar1", "NumOfButtons");
    // The pointer moves in steps with pauses, as a drag is recognised only from moves that arrive
    // while the button is held. It ends well below the toolbar, which means off.
    const QString drag =
        "mousemove -w %1 20 40 mousedown 1 sleep 0.2 mousemove -w %1 20 60 sleep 0.2 "
        "mousemove -w %1 20 150 sleep 0.2 mousemove -w %1 20 200 sleep 0.2 mouseup 1";
    // The whole drag is repeated until the profile shows fewer buttons, since an early attempt may
    // come before the client is ready. The profile is the only view into the other process.
    EXPECT_TRUE(WaitFor([&] {
        Display::Do(drag.arg(frame).split(' '));
        return kUserIni.Int("ToolBar1", "NumOfButtons") < before;
    }));
    EXPECT_NE(kUserIni.Int("ToolBar1", "0"), static_cast<int>(SignOn));
}

} // namespace korva::test
