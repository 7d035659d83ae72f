/*
 * Checks what surrounds the Korform conversion: reading the options, the two dialogs, the
 * questions about the output file and the messages on failure. The fixture lays down a small input
 * file, each test queues the user's answers, and then RunKorform or CKorformDlg is started. The
 * options travel through the ini file, where the settings dialog stores them and
 * LoadKorformOptions reads them back.
 */
#include "app/output/korform_dlg.h"
#include "app/output/korform_run.h"
#include "app/support/settings.h"
#include "platform/files.h"
#include "tests/app/output_fixture/bare_session.h"
#include "tests/support/testing.h"

#include <QLineEdit>

namespace korva::test {
namespace {

constexpr char kIni[] = "C:\\KORVA\\INI\\KORFORM.INI";
constexpr char kIn[] = "C:\\IN.DSK";
constexpr char kOut[] = "C:\\IN.FRM";

class KorformFrontEnd : public testing::Test {
protected:
    KorformFrontEnd()
    {
        UseInstalledSettings();
        PutFile(kIn, "AA: bbb ccc ddd\r****----");
    }

    // Takes the output name by value, so a name changed during the run is lost. A test that needs
    // the new name calls RunKorform itself.
    static bool Run(QString output)
    {
        return RunKorform(kIn, output, ExistingOutput::Ask, nullptr, LoadKorformOptions());
    }

    User user;
};

} // namespace

TEST_F(KorformFrontEnd, ReadsItsOptionsByTheirFirstLetters)
{
    // Yep counts as yes, but the small y of yes does not. StripLevInfo is absent and keeps its
    // default, Fixe is enough for the fixed layout, and 1500 is cut to the largest length, 999.
    PutFile(kIni, "[KORFORM]\nStripPgNos=yes\nStripLeaders=Yep\nformat=Fixe\nlineLen=1500\n");
    const KorformOptions options = LoadKorformOptions();
    EXPECT_FALSE(options.StripPgNos);
    EXPECT_TRUE(options.StripLeaders && options.StripLevInfo);
    EXPECT_EQ(options.format, KorformLayout::FixedLL);
    EXPECT_EQ(options.lineLen, 999);
}

TEST_F(KorformFrontEnd, TheDialogFormatsAFileWithTheSettingsJustMade)
{
    RemoveFile(kIni);
    PutFile(kOut, "old\r\n");
    Profile(Paths().optionsOff).Write("KorformOpt", "0", "IDC_KORFORM_AUTO");
    // The first OK fails for want of an input file. The second reaches the question about the old
    // output and comes back through "rename", and the third appends.
    user.ExpectDialog("korform", [](QDialog& dialog) {
        Click(dialog, "korformSettings");
        Click(dialog, "ok");
        Child<QLineEdit>(dialog, "input").setText(kIn);
        Click(dialog, "ok");
        Click(dialog, "ok");
    });
    user.ExpectBox(LoadText(Text::KorformIniMissing));
    user.ExpectDialog("korformConfig", [](QDialog& dialog) {
        auto& length = Child<QLineEdit>(dialog, "lineLength");
        EXPECT_FALSE(length.isEnabled() || Child(dialog, "autoWrap").isEnabled());
        // Turns the ID off, so the expected output has no Document ID line on top.
        Click(dialog, "attachId");
        Click(dialog, "fixed");
        length.clear();
        for (const char* typed : {"1", "x", "1"})
            length.insert(typed);
        Click(dialog, "ok");
    });
    user.ExpectBox("input file does not exist");
    for (const char* button : {"rename", "append"}) {
        user.ExpectBox(kOut);
        user.ExpectDialog("fileExists", [=](QDialog& box) { Click(box, button); });
    }
    EXPECT_EQ(CKorformDlg(nullptr).exec(), QDialog::Accepted);
    EXPECT_EQ(GetFile(kOut), "old\r\nAA: bbb\r\nccc ddd\r\n\r\n");
}

TEST_F(KorformFrontEnd, AnEmptyLineLengthIsTheUsualOne)
{
    PutFile(kIni, "[KORFORM]\nformat=FixedLL\nlineLen=40\n");
    user.ExpectDialog("korformConfig", [](QDialog& dialog) {
        Child<QLineEdit>(dialog, "lineLength").clear();
        Click(dialog, "ok");
    });
    CKorformDlg dialog(nullptr);
    Click(dialog, "korformSettings");
    // The 40 from the file is not kept when the field is emptied. The default of 62 is stored
    // instead.
    EXPECT_EQ(LoadKorformOptions().lineLen, 62);
}

TEST_F(KorformFrontEnd, NeverReplacesAFileThatTheUserDidNotChooseToReplace)
{
    PutFile(kOut, "old");
    user.ExpectDialog("fileExists", [](QDialog& box) { box.reject(); });
    // Picking no file leads to the question whether to cancel. No opens the file dialog again, and
    // only Yes ends the run.
    user.ExpectFileDialog("");
    user.ExpectBox("cancel the KORFORM conversion?", QMessageBox::No);
    user.ExpectFileDialog("");
    user.ExpectBox("cancel the KORFORM conversion?", QMessageBox::Yes);
    EXPECT_FALSE(Run(kOut));

    // Another spelling of C:\IN.DSK. Names have to be compared after the dots are resolved and
    // without regard to case, or the input would be overwritten.
    QString output = "c:\\korva\\..\\in.dsk";
    user.ExpectBox("must be different");
    user.ExpectFileDialog(kOut);
    user.ExpectDialog("fileExists", [](QDialog& box) { Click(box, "rename"); });
    user.ExpectFileDialog("C:\\NEW.FRM");
    // Permission to replace covers the name passed in. A name picked later in the file dialog is
    // asked about again if that file exists.
    EXPECT_TRUE(RunKorform(kIn, output, ExistingOutput::Replace, nullptr, LoadKorformOptions()));
    EXPECT_EQ(output, "C:\\NEW.FRM");
    EXPECT_THAT(GetFile(output), Has("AA: bbb ccc ddd"));
    EXPECT_EQ(GetFile(kOut), "old");
}

TEST_F(KorformFrontEnd, ExplainsWhatWentWrong)
{
    RemoveFile(kIni);
    user.ExpectBox("The default values will be used.");
    user.ExpectBox("proper write permissions");
    EXPECT_FALSE(Run("C:\\NO\\OUT.FRM"));

    // Without an entry for the ini file the run ends after this one message, while a file that is
    // merely missing lets it go on with defaults.
    AdminIni().Remove("ini paths", "KORFORM");
    user.ExpectBox(LoadText(Text::KorformIniNotNamed));
    EXPECT_FALSE(Run(kOut));
}

} // namespace korva::test
