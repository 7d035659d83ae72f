/*
 * Checks how the chain of ini files is read at start: WIN.INI names ADMIN.INI, which names the
 * other files and directories. A test lays out the drive with PutOwnChain or InstallDrive, or
 * leaves it nearly bare for a first run, and then calls Read. What was found is then in Paths(),
 * and ReadSettings comes after Read because it builds on those paths. A broken link shows a
 * message and makes Read give false; the test tells user_ beforehand which box or dialog to
 * expect.
 */
#include "app/shell/ini_chain.h"

#include "app/shell/splash_wnd.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "tests/support/testing.h"

#include <QListWidget>

namespace korva::test {
namespace {

// Its file is there only once InstallDrive or a first Read has installed it, so tests write
// through it after one of them.
const Profile kShippedAdmin("C:\\KORVA\\INI\\ADMIN.INI");

class IniChain : public testing::Test {
protected:
    bool Read() { return ReadIniChain(splash_); }

    // An administrator's own chain: odd letter case, and nothing in the files that need nothing.
    static void PutOwnChain()
    {
        // Set as Who but written %WHO% in the files, so the lookup has to ignore letter case.
        qputenv("Who", "ann");
        PutFile("C:\\windows\\Win.ini",
                "[korva/velmo version 4.0]\nADMIN PATH=c:\\SITE\\admin.ini\n[tpictcom]\ntpcpath=c:\\site");
        PutFile(
            "C:\\site\\Admin.Ini",
            "[INI "
            "PATHS]\nuserpreferences=C:\\SITE\\%WHO%.INI\nsession=C:\\SITE\\E\nfilesetupdisplay=C:\\SITE\\E\n"
            "dnldprt=C:\\SITE\\E\noptionsoff=C:\\SITE\\E\nmacrosetup=C:\\SITE\\E\nimageprefs=C:\\SITE\\E\n"
            "comsetupdata=C:\\%WHO%\n[temp directories]\nimage=C:\\NEW\\TEMP\n");
        PutFile("C:\\site\\ann.ini", "[Current USP Settings]\nImages Path=C:\\PICTURES");
        // One empty file serves the six labels that need no more than a file that exists.
        PutFile("C:\\site\\e", "");
        // ComSetupData must name a directory that is there. Images Path names one that is not, and
        // reading the chain makes it.
        CreateDirectoryPath("C:\\Ann");
    }

    Splash splash_;
    User user_;
};

} // namespace

TEST_F(IniChain, AFirstRunInstallsEverythingAndOverwritesNothing)
{
    PutFile("C:\\korva\\ini\\session.ini", "mine");
    PutFile(kWinIniPath, "; mine\n[ports]\nCOM1=/dev/mine\n");
    ASSERT_TRUE(Read());
    EXPECT_EQ(GetFile(Paths().session), "mine");
    EXPECT_TRUE(GetFile(kWinIniPath).startsWith("; mine\n[ports]\nCOM1=/dev/mine\n"));
    EXPECT_EQ(ToNativePath("H:\\"), QDir::homePath());
    // In QFile's flags 0x0070 covers the group and 0x0007 all others, so nobody but the owner has
    // access to the preferences.
    EXPECT_EQ(QFile::permissions(ToNativePath(Paths().userPreferences)) & 0x0077, 0);

    kShippedAdmin.WriteInt(kIniPaths, "DoCheckFile", 1);
    EXPECT_TRUE(Read()) << "the shipped check file lists only what is there";
    ReadSettings();
    EXPECT_TRUE(Settings().masking.Encryption);
}

TEST_F(IniChain, AnAdministratorsOwnIsHonoured)
{
    PutOwnChain();
    ASSERT_TRUE(Read());
    EXPECT_EQ(Paths().userPreferences, "C:\\SITE\\ann.INI");
    EXPECT_EQ(Paths().commDirectory, "C:\\ann\\");
    EXPECT_EQ(Paths().commDirectoryAsWritten, "C:\\%WHO%\\");
    EXPECT_EQ(Paths().tempImageDirectory, "C:\\NEW\\TEMP\\");
    EXPECT_TRUE(IsExistingDirectory("C:\\PICTURES"));
    EXPECT_EQ(WinIni().String("TPICTCOM", "TPCPATH"), "c:\\site\\");
    EXPECT_FALSE(PathExists("C:\\KORVA")) << "nothing is installed";

    // Zero is kept as it is, and other values are brought into the range 2 to 500: 1 becomes 2 and
    // 900 becomes 500.
    for (const auto& [written, limit] : {std::pair(0, 0), {1, 2}, {900, 500}}) {
        AdminIni().WriteInt("Image Settings", "ImgLoadedCount", written);
        ReadSettings();
        EXPECT_EQ(Settings().images.ImgLoadedCount, limit);
    }
}

TEST_F(IniChain, EachBrokenLinkIsFatalAndNamed)
{
    const QString admin = "C:\\SITE\\ADMIN.INI";
    const QString missingFile = "Fatal Error: Filename specified in an INI file does not exist.\n";
    const QString missingDirectory = "Fatal Error: Directory specified in an INI file does not exist.\n";
    // File, section, label, the value that breaks it, and a part of the message. DnldPrt names a
    // directory where a file is due, and the image directory lies below the file E, so it cannot
    // be made.
    const std::array<QString, 5> cases[] = {
        {kWinIniPath, kProductSection, "admin path", "C:\\NONE", missingFile},
        {admin, kIniPaths, "Session", "",
         "Filename specified in an INI file is blank.\n\nINI File: \tc:\\SITE\\admin.ini\nSection: \t[ini "
         "paths]\nLabel: \tSession"},
        {admin, kIniPaths, "ImagePrefs", "C:\\NONE", missingFile},
        {admin, kIniPaths, "DnldPrt", "C:\\SITE",
         "You do not have permission to access file.\n\nFilename: C:\\SITE"},
        {admin, kIniPaths, "MacroSetup", "%UNSET%", "variable that does not exist.\n\n%UNSET%"},
        {admin, kIniPaths, "ComSetupData", "C:\\NONE", missingDirectory},
        {admin, kIniPaths, "DoCheckFile", "1", "Label: \tCheckFile"},
        {admin, "temp directories", "image", "C:\\SITE\\E\\SUB", missingDirectory},
        {"C:\\SITE\\ANN.INI", kUserSettings, "Images Path", "",
         "Directory specified in an INI file is blank."},
        {kWinIniPath, "TPICTCOM", "TPCPATH", "C:\\NONE", missingDirectory},
    };
    for (const auto& [file, section, key, value, message] : cases) {
        // The whole chain is put anew for each case, so that the label written next is the one
        // broken link.
        PutOwnChain();
        Profile(file).Write(section, key, value);
        user_.ExpectBox(message);
        EXPECT_FALSE(Read()) << key.toStdString();
    }
}

TEST_F(IniChain, ANetworkInstallationRepairsAndUpgradesItself)
{
    InstallDrive();
    kShippedAdmin.Write("Install", {{"LAN", "1"}, {"Version", "4.1"}});
    ASSERT_TRUE(Read());
    EXPECT_EQ(WinIni().String(kProductSection, "Version"), "4.1");

    kShippedAdmin.Write(kIniPaths, "Session", "C:\\USERS\\ANN\\SESSION.INI");
    RemoveFile("C:\\KORVA\\COMM\\CONNMGR.INI");
    // The version has not changed since the last read, so the missing files alone bring on this
    // repair.
    ASSERT_TRUE(Read());
    EXPECT_THAT(GetFile("C:\\USERS\\ANN\\SESSION.INI"), Has("[SESSION]"));
    EXPECT_TRUE(FileExists("C:\\KORVA\\COMM\\CONNMGR.INI"));

    // The check looks at the files before the directory, and a blank one is beyond repair: no upgrade runs.
    kShippedAdmin.Write(kIniPaths, {{"ImagePrefs", ""}, {"ComSetupData", "C:\\KORVA\\GONE"}});
    user_.ExpectBox("Label: \tImagePrefs");
    EXPECT_FALSE(Read());
    EXPECT_FALSE(PathExists("C:\\KORVA\\GONE"));
}

TEST_F(IniChain, TheCheckFileListsWhatIsMissing)
{
    InstallDrive();
    kShippedAdmin.WriteInt(kIniPaths, "DoCheckFile", 1);
    PutFile("C:\\KORVA\\INI\\CHECK.INI", "[DLL Files]\n0=NETCFG.DLL\n1=GONE.DLL\n[COMM Files]\n0=gone.ini");
    user_.ExpectDialog("missingFiles", [](QDialog& dialog) {
        const auto& files = Child<QListWidget>(dialog, "files");
        // NETCFG.DLL is installed, which leaves GONE.DLL and gone.ini. The latter is listed first
        // although its section comes second.
        EXPECT_EQ(files.count(), 2);
        EXPECT_EQ(files.item(0)->text(), "C:\\KORVA\\COMM\\gone.ini");
        Click(dialog, "ok");
    });
    EXPECT_FALSE(Read());
}

} // namespace korva::test
