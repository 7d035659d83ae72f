/*
 * Tests the stored logon id, the controls switched off by a profile, message boxes and the window
 * that collects message lines. Global settings and paths are set before the call that reads them,
 * and results are checked in the files written, in widget states or in the boxes announced to
 * User.
 */
#include "app/support/logon_id.h"
#include "app/support/message_lines.h"
#include "app/support/messages.h"
#include "app/support/options_off.h"
#include "app/support/programs.h"
#include "app/support/settings.h"
#include "tests/support/testing.h"

#include <QListWidget>
#include <QScopedValueRollback>
#include <QTest>

namespace korva::test {

TEST(LogonId, IsSealedWithEncryptionOnAndReadEitherWay)
{
    Paths().userPreferences = "C:\\USER.INI";
    for (const bool encryption : {false, true}) {
        Settings().masking.Encryption = encryption;
        ASSERT_TRUE(WriteLogonId("SECRET123456"));
        EXPECT_EQ(GetFile("C:\\USER.INI").contains("SECRET"), !encryption);
        // The first pass thus reads an id that was written in plain text while encryption is on.
        Settings().masking.Encryption = true;
        EXPECT_EQ(ReadLogonId(), "SECRET123456");
    }
}

TEST(OptionsOff, KeepAControlOffWhateverEnablesIt)
{
    Paths().optionsOff = "C:\\OFF.INI";
    // Only ONE takes effect. "TWO " has a trailing space, "three" is in lower case, and FOUR comes
    // after the missing key 3, so the widget bound to those three names stays enabled.
    PutFile("C:\\OFF.INI", "[S]\n0=ONE\n1=TWO \n2=three\n4=FOUR\n");
    QWidget dialog;
    QWidget one(&dialog), other(&dialog);
    OptionsOff("S").Apply({{"ONE", {&one}}, {"TWO", {&other}}, {"THREE", {&other}}, {"FOUR", {&other}}});
    // Enabling a parent makes Qt enable its children again, a second way besides setEnabled by
    // which the control could come back.
    dialog.setEnabled(false);
    one.setEnabled(true);
    dialog.setEnabled(true);
    one.setEnabled(true);
    EXPECT_FALSE(one.isEnabled());
    EXPECT_TRUE(other.isEnabled());
}

TEST(Messages, ABoxEndsUnansweredWhenItsOwnerGoes)
{
    auto owner = std::make_unique<QWidget>();
    // The timer fires inside the box's own event loop, so the owner is destroyed while the
    // question is still open.
    QTimer::singleShot(0, [&] { owner.reset(); });
    EXPECT_EQ(AppMessageBox(owner.get(), "Sure?", {}, BoxButtons::YesNo), Answer::Ended);
}

TEST(Messages, ExplainWhatWentWrong)
{
    User user;
    user.ExpectBox("An unknown error has occurred.");
    ShowMessage(Text(9999));
    user.ExpectBox("Error executing the demo program.\n\nFile was not found:  C:\\NO.EXE");
    EXPECT_FALSE(RunProgram("C:\\NO.EXE argument", "demo"));

    user.ExpectBox("in the range of 1 to 255.");
    EXPECT_EQ(CheckNumberInRange(nullptr, "1a", 1, 255), std::nullopt);
    // This is 2^32 + 1, which would wrap to 1 in 32 bits and seem to be in range.
    EXPECT_EQ(CheckNumberInRange(nullptr, "4294967297", 1, 255, false), std::nullopt);
    EXPECT_EQ(CheckNumberInRange(nullptr, "", 0, 255), 0);
    EXPECT_EQ(CheckNumberInRange(nullptr, "3", 5, 1), std::nullopt);
}

TEST(Messages, GoToTheDebugLogOnceWhileImageDebugIsOn)
{
    const QScopedValueRollback imageDebug(Settings().images.ImageDebug, true);
    User user;
    user.ExpectBox("Sure?", QMessageBox::Yes);
    AppMessageBox(nullptr, "Sure?", {}, BoxButtons::YesNo);
    user.ExpectBox("Done.");
    ShowMessageText("Done.");
    EXPECT_EQ(GetFile("C:\\KOR40.ERR"), "<< Sure? >>\n<< Done. >>\n");
}

TEST(MessagesWindow, SavesItsLinesAndStartsEmptyAfterClosing)
{
    QStringList saved;
    // The comma operator stores the lines and then reports success with true.
    SetMessageLineSaver([&](const QStringList& lines) { return saved = lines, true; });
    AddMessageLine("old");
    // Escape must leave the window open; only its button closes it.
    QTest::keyClick(FindWindow("messages"), Qt::Key_Escape);
    ASSERT_TRUE(FindWindow("messages"));
    Click(*FindWindow("messages"), "close");
    ASSERT_FALSE(FindWindow("messages"));

    AddFileErrorLine(FileError::DiskFull, "A");
    Click(*FindWindow("messages"), "save");
    // "old" is absent because it went with the closed window.
    EXPECT_THAT(saved, testing::ElementsAre("The disk is full; could not create file \"A\"."));
}

} // namespace korva::test
