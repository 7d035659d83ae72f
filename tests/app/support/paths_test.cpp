/*
 * Tests the code that judges, splits and asks for paths with drive letters, and that copies files.
 * PutFile lays files down under such names, so the checks run against directories and drives that
 * exist. Where a call opens a box or dialog, the User object is told beforehand what will appear
 * and how to respond, because the call itself waits for that response.
 */
#include "app/support/file_copy.h"
#include "app/support/file_dialog.h"
#include "app/support/path_prompts.h"
#include "platform/drives.h"
#include "tests/support/testing.h"

#include <QLineEdit>

#include <csignal>
#include <sys/resource.h>

namespace korva::test {

TEST(PathNames, GetTheReasonThatFits)
{
    using enum PathFault;
    PutFile("C:\\DIR\\FILE", "");
    // N: is listed but leads to a missing share, hence DriveUnavailable; Q: is not listed and
    // gives DriveInvalid.
    PutFile(kWinIniPath, "[drives]\nN=/no/such/share");
    // Rows give the path, its fault as a file and its fault as a directory. The 129 characters of
    // the long path (3 + 126) must yield TooLong, although its name also exceeds eight characters.
    const std::tuple<QString, PathFault, PathFault> asFileAndAsDirectory[] = {
        {"C:\\A-1\\{b}~'.TXT", None, None},
        {"C:\\", FileNameBlank, None},
        {"c:\\dir", IsDirectory, None},
        {"", Blank, Blank},
        {"C:\\" + QString(126, 'a'), TooLong, TooLong},
        {"FILE.TXT", DriveMissing, DriveMissing},
        {"Q:\\A", DriveInvalid, DriveInvalid},
        {"N:\\A", DriveUnavailable, DriveUnavailable},
        {"C:", NotAbsolute, NotAbsolute},
        {"C:\\A\\\\B", DirectoryNameEmpty, DirectoryNameEmpty},
        {"C:\\A/B", FileNameCharacter, DirectoryNameCharacter},
        {"C:\\A.B.C", FileNamePeriods, DirectoryNamePeriods},
        {"C:\\123456789", FileNameTooLong, DirectoryNameTooLong},
        {"C:\\A.1234", FileExtensionTooLong, DirectoryExtensionTooLong},
        {"C:\\A.1234\\B", DirectoryExtensionTooLong, DirectoryExtensionTooLong},
    };
    for (const auto& [path, asFile, asDirectory] : asFileAndAsDirectory) {
        EXPECT_EQ(CheckPathName(path, PathKind::File), asFile) << path.toStdString();
        EXPECT_EQ(CheckPathName(path, PathKind::Directory), asDirectory) << path.toStdString();
    }
}

TEST(PathNames, ComeApartAtRootsAndExtensions)
{
    EXPECT_EQ(NormalizeDirectory(" C:\\A\\\\ "), "C:\\A");
    EXPECT_EQ(NormalizeDirectory("C:"), "C:\\");
    EXPECT_EQ(NormalizeDirectory(""), "\\");
    // The root keeps its backslash, since "C:" alone counts as NotAbsolute above.
    EXPECT_EQ(GetDirectoryPart("C:\\A"), "C:\\");
    EXPECT_EQ(GetDirectoryPart("C:\\A\\B"), "C:\\A");
    EXPECT_EQ(GetDirectoryPart("A"), std::nullopt);
    EXPECT_EQ(GetFileNamePart("C:A"), "A");
    // Only a period after the last backslash starts an extension, so A.B stays whole and C gains
    // one.
    EXPECT_EQ(ChangeFileExtension("C:\\A.B\\C", "FRM"), "C:\\A.B\\C.FRM");
    EXPECT_EQ(ChangeFileExtension("C:\\C.DSK", "FRM"), "C:\\C.FRM");
}

TEST(PathPrompts, CreateADirectoryOnlyWhenTheUserAgrees)
{
    User user;
    user.ExpectBox("Do you wish to create this path?", QMessageBox::No);
    EXPECT_FALSE(CheckOutputFilePath("C:\\NEW\\DEEP\\A.TXT"));
    EXPECT_FALSE(PathExists("C:\\NEW"));
    user.ExpectBox("C:\\NEW\\DEEP\n", QMessageBox::Yes);
    EXPECT_TRUE(CheckOutputFilePath("C:\\NEW\\DEEP\\A.TXT"));

    // A file stands where a directory is needed, so creation fails even after a Yes.
    PutFile("C:\\FILE", "");
    user.ExpectBox("C:\\FILE\\SUB\n", QMessageBox::Yes);
    user.ExpectBox("An error occurred attempting to create");
    EXPECT_FALSE(CheckOutputFilePath("C:\\FILE\\SUB\\A.TXT"));
}

TEST(FileDialog, GivesOnlyFilesThatAreOnADrive)
{
    User user;
    PutFile("C:\\IN\\A.TXT", "");
    user.ExpectDialog("fileDialog", [](QDialog& dialog) {
        Child<QLineEdit>(dialog, "fileNameEdit").setText("/etc/passwd");
        dialog.accept();
        // A refused path must leave the dialog open, which is why reject() has to end it.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    user.ExpectBox("is on none of your drives");
    EXPECT_EQ(ChooseFile({}), "");

    user.ExpectFileDialog("c:\\in\\a.txt");
    EXPECT_EQ(ChooseFile({.directory = "c:\\in"}), "C:\\IN\\A.TXT");
}

TEST(FileCopy, LeavesNoPartialTarget)
{
    const QByteArray contents(100'001, 'x');
    PutFile("C:\\D\\SOURCE", contents);
    EXPECT_EQ(CopyFileContents("C:\\D\\SOURCE", "C:\\D\\WHOLE"), FileError::None);
    EXPECT_EQ(GetFile("C:\\D\\WHOLE"), contents);
    EXPECT_EQ(CopyFileContents("C:\\D\\NONE", "C:\\D\\TARGET"), FileError::NotFound);

    const rlimit oneByteShort{100'000, RLIM_INFINITY};
    // By default SIGXFSZ would kill the process; ignored, it lets the write beyond 100,000 bytes
    // fail with an error that the copy can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneByteShort);
    EXPECT_EQ(CopyFileContents("C:\\D\\SOURCE", "C:\\D\\TARGET"), FileError::DiskFull);
    // SOURCE is one byte over the limit, so a copy breaks off near its end and TARGET must be
    // removed again.
    EXPECT_THAT(QDir(ToNativePath("C:\\D")).entryList(QDir::Files), testing::ElementsAre("SOURCE", "WHOLE"));
}

} // namespace korva::test
