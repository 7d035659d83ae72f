// The three preferences dialogs, opened from the whole client.
#include "app/output/download_targets.h"
#include "app/support/logon_id.h"
#include "tests/app/client_fixture/client.h"
#include "tests/sandbox/full_disk.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace korva::test {
namespace {

// The host is declared first, so it is built before the client and outlives it. Tests that need no
// connection simply leave it unused.
class Preferences : public testing::Test {
protected:
    void Open(Command command, const QString& name, std::function<void(QDialog&)> action)
    {
        // The action is registered first because it has to run while the command still has the
        // dialog open.
        user_.ExpectDialog(name, std::move(action));
        client_.Do(command);
    }

    void OpenGeneral(std::function<void(QDialog&)> action)
    {
        Open(Command::GeneralPreferences, "generalPreferences", std::move(action));
    }

    void OpenDisplay(std::function<void(QDialog&)> action)
    {
        Open(Command::DisplayPreferences, "displayPreferences", std::move(action));
    }

    void OkIsRefused(QDialog& dialog, const QString& partOfText)
    {
        // The message is expected before the click that raises it. A dialog still visible
        // afterwards shows that OK did not close it, so the test can go on to correct the entries.
        user_.ExpectBox(partOfText);
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible()) << partOfText.toStdString();
    }

    ScriptedHost host_;
    Client client_;
    User user_;
};

} // namespace

TEST_F(Preferences, AKeyboardMacroReachesTheHost)
{
    // Starts as 5, so the 1 found at the end must have been written by the dialog.
    MacroIni().Write("Ctrl Enter", "7", "5");
    Open(Command::KeyboardMacros, "keyMacros", [&](QDialog& dialog) {
        auto& text = Child<QPlainTextEdit>(dialog, "text");
        Click(dialog, "keyL");
        QTest::keyClicks(&text, ".cl;news");
        Click(dialog, "appendEnter");
        // Ctrl+V cannot be given a macro: choosing it brings a message, and the selection stays at
        // L.
        user_.ExpectBox("<CONTROL>-V");
        Click(dialog, "keyV");
        EXPECT_EQ(Child<QComboBox>(dialog, "key").currentText(), "L");

        Click(dialog, "key7");
        QTest::keyClicks(&text, "end");
        text.moveCursor(QTextCursor::Start);
        // Pasted in front of "end", this tests both the line break and the length. The break
        // becomes one space, and the x's are cut so that 3 + 894 + 3 makes 900 characters; the
        // text already there is kept whole.
        QApplication::clipboard()->setText("a\r\nb" + QString(1000, 'x'));
        text.paste();
        {
            // The disk is full only within this block. The failed OK must leave the dialog and its
            // entries intact for the second attempt below.
            const FullDisk disk(10);
            OkIsRefused(dialog, "could not be written");
        }
        // No OK is clicked after this, so the Return itself has to get the macros stored.
        QTest::keyClick(&text, Qt::Key_Return);
    });
    // The section holds 36 keys although text was entered for only two of them.
    EXPECT_EQ(MacroIni().Keys("Ctrl").size(), 36);
    EXPECT_EQ(MacroIni().String("Ctrl", "7"), "a b" + QString(894, 'x') + "end");
    EXPECT_EQ(MacroIni().String("Ctrl Enter", "7"), "1");

    ASSERT_TRUE(client_.SignOn() && client_.Show(host_, Screen("Ready")));
    // The appended Enter makes the macro go to the host at once instead of waiting in the input.
    client_.Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(host_.NextCommand(), ".cl;news");
}

TEST_F(Preferences, DisplayChoicesTakeEffectAtOnce)
{
    ASSERT_TRUE(client_.SignOn() && client_.Show(host_, Screen("Ready")));
    // Measured before the font changes, as the size that the new cells must fall below.
    const QSize cell = client_.View().CellRect(0).size();
    OpenDisplay([&](QDialog& dialog) {
        Child<QComboBox>(dialog, "background").setCurrentText("Blue");
        OkIsRefused(dialog, "The same color");
        Child<QComboBox>(dialog, "background").setCurrentText("Yellow");

        // The font dialog opens inside the display dialog, so its expectation is set from within
        // the outer action, just before the click.
        user_.ExpectDialog("font", [](QDialog& font) {
            Child<QListWidget>(font, "sizes").setCurrentRow(0);
            Click(font, "ok");
        });
        Click(dialog, "screenFontChange");
        user_.ExpectDialog("font", [](QDialog& font) {
            auto& sizes = Child<QListWidget>(font, "sizes");
            sizes.setCurrentRow(sizes.count() - 1);
            Click(font, "bold");
            Click(font, "ok");
        });
        Click(dialog, "printFontChange");
        EXPECT_EQ(Child<QLabel>(dialog, "printFont").text(), "Liberation Mono, bold");
        for (const char* button : {"textButtons", "infoBar", "ok"})
            Click(dialog, button);
    });
    // The view may take up the new font after the dialog has closed, hence the wait before the
    // other results are read.
    EXPECT_TRUE(WaitFor([&] { return client_.View().CellRect(0).height() < cell.height(); }));
    EXPECT_EQ(client_.View().grab().toImage().pixelColor(client_.View().CellRect(200).center()), Qt::yellow);
    EXPECT_EQ(Child<QToolButton>(client_.Frame(), "button32861").text(), "Sign\nOff");
    EXPECT_FALSE(Child(client_.Frame(), "infoBar").isVisible());
    // At 96 dots per inch, 12 points are 12 * 96 / 72 = 16 pixels. The minus sign is the Windows
    // convention for a character height rather than a cell height.
    EXPECT_EQ(ReadDisplaySettings().printFont.height, -16) << "12 points";

    OpenDisplay([](QDialog& dialog) {
        Click(dialog, "noButtons");
        Click(dialog, "ok");
    });
    // Without buttons there is nothing to customize, so the command is answered by a message
    // instead of a dialog.
    user_.ExpectBox("The Toolbar must be showing");
    client_.Do(Command::CustomizeToolbar);
}

TEST_F(Preferences, AnUnknownColorIsBlueAndStaysAsWritten)
{
    // 12 matches no entry of the list, so nothing is selected and the preview falls back to blue.
    // OK must not turn that fallback into a stored choice.
    PutFile(Paths().display, "[Current FSD Settings]\nBkgndColor=12\n");
    OpenDisplay([](QDialog& dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "background").currentIndex(), -1);
        EXPECT_EQ(Child(dialog, "boldPreview").palette().window().color(), Qt::blue);
        Click(dialog, "ok");
    });
    EXPECT_EQ(Settings().display.backgroundColor, 12);
    EXPECT_EQ(DisplayIni().Sections().size(), 1) << "fonts that were not changed are not written";
}

TEST_F(Preferences, WhatIsValidIsKeptWhileTheRestIsCorrected)
{
    // Set before the dialog opens, so that %PICTURES% below names a directory that exists.
    qputenv("PICTURES", "C:\\KORVA");
    OpenGeneral([&](QDialog& dialog) {
        const auto type = [&](const char* name, const char* text) {
            Child<QLineEdit>(dialog, name).setText(text);
        };
        for (const char* box : {"hangUp", "useKorform", "toFile", "validation"})
            Click(dialog, box);
        Child<QComboBox>(dialog, "keyboard").setCurrentIndex(1);
        type("logonId", "READER1");
        // The blanks are trimmed, and since the directory is new the user is asked about it. After
        // Yes it is accepted, and it reads back with a closing backslash.
        type("downloadPath", " C:\\NEW\\DOCS ");
        // The empty path is what makes this first OK fail. The valid entries are stored all the
        // same, while the notepad path keeps its former value.
        type("notepadPath", "");
        type("imagesPath", "%PICTURES%");
        user_.ExpectBox("C:\\NEW\\DOCS", QMessageBox::Yes);
        OkIsRefused(dialog, "Not all directory and path names are valid");
        EXPECT_TRUE(UserIni().Flag(kUserSettings, "Hangup After"));
        EXPECT_EQ(UserIni().String(kUserSettings, "Notepad Path"), "C:\\KORVA\\DOWNLOAD\\");
        EXPECT_EQ(ReadLogonId(), "READER1");

        // This needs no question any more, as the directory came into being with C:\NEW\DOCS. The
        // refusal that follows is due to the validation file alone.
        type("notepadPath", "C:\\NEW");
        type("validationFile", "C:\\NONE.EXE");
        OkIsRefused(dialog, "Not all directory and path names are valid");
        EXPECT_EQ(UserIni().String(kUserSettings, "Validation File"), "C:\\KORVA\\CLIENTCK.EXE");
        // Accepted in lower case, because Windows file names do not depend on case.
        type("validationFile", "c:\\korva\\clientck.exe");
        Click(dialog, "ok");
    });
    EXPECT_EQ(ReadDownloadDirectory(nullptr), "C:\\NEW\\DOCS\\");
    // The file keeps the variable as typed; the expanded path is found in Paths().
    EXPECT_EQ(UserIni().String(kUserSettings, "Images Path"), "%PICTURES%");
    EXPECT_EQ(Paths().imagesDirectory, "C:\\KORVA\\");
    EXPECT_FALSE(DownloadIni().Flag("Download Info", "Korform")) << "it goes with File";
    EXPECT_TRUE(client_.Frame().KeyMap().DispatchKey({.key = kKeyKeypad0 + 2}));
}

TEST_F(Preferences, TheLimitOnTheLogonIdNeverCutsAStoredOne)
{
    WriteLogonId("TWELVELETTER");
    // The setting is held within 7 to 100: 3 becomes 7 and 500 becomes 100. The stored id has 12
    // characters, so with a limit of 7 an OK that took the field's text would shorten it.
    for (const auto& [setting, limit] : {std::pair{3, 7}, {500, 100}}) {
        AdminIni().WriteInt("Character Masking", "MaxIdLength", setting);
        OpenGeneral([limit](QDialog& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "logonId").maxLength(), limit);
            // Nothing is left once the asterisks are removed, so the id is shown masked.
            EXPECT_EQ(Child<QLineEdit>(dialog, "logonId").displayText().remove('*'), "");
            Click(dialog, "ok");
        });
        EXPECT_EQ(ReadLogonId(), "TWELVELETTER");
    }
}

} // namespace korva::test
