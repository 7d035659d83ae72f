// The file browser of the saved-images dialogs.
#include "app/images/file_browser.h"

#include "platform/drives.h"
#include "tests/support/testing.h"

#include <QComboBox>

namespace korva::test {

// Sets up a second drive through the ini file and checks that the drive box and the browser's
// directory follow each other, also after a failed change.
TEST(FileBrowser, ShowsEachDriveByItsLetterInBracketsAndGoesToTheOneChosen)
{
    InstallDrive();
    PutFile(kWinIniPath, "[drives]\nH=" + Sandbox::Path("home").toLocal8Bit());
    FileBrowser browser("C:\\KORVA");
    auto& drives = Child<QComboBox>(browser, "drives");
    ASSERT_EQ(drives.count(), 2);
    EXPECT_EQ(drives.itemText(0), "[-C-]");
    EXPECT_EQ(drives.currentText(), "[-C-]");

    // Emitted by hand, because Qt sends activated only for a choice by the user, not for an index
    // set in code.
    emit drives.activated(drives.findText("[-H-]"));
    EXPECT_EQ(browser.Directory(), "H:\\");
    EXPECT_EQ(drives.currentText(), "[-H-]");
    EXPECT_FALSE(browser.ChangeDirectory("H:\\NONE"));
    EXPECT_EQ(drives.currentText(), "[-H-]");
}

} // namespace korva::test
