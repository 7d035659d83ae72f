/*
 * Checks how DOS paths map to native ones and back, and how %NAME% references in a path are
 * expanded. A test first sets up what the lookup depends on, be it a file, a section of win.ini or
 * an environment variable, and then compares the results with the expected strings.
 */
#include "platform/drives.h"

#include "platform/environment.h"
#include "platform/profile.h"
#include "tests/support/testing.h"

namespace korva::test {

TEST(Drives, FindFilesInAnyCaseAndNeverLeaveTheirRoot)
{
    PutFile("C:\\Korva\\Ini\\Admin.Ini", "");
    // Parts that exist take the spelling on disk, and the rest keep the one given, so
    // C:\korva\New.Txt becomes /Korva/New.Txt. Surplus ".." steps stop at the root of the drive.
    const std::pair<QString, QString> cases[] = {
        {"c:\\KORVA\\ini\\ADMIN.INI", "/Korva/Ini/Admin.Ini"},
        {"C:\\korva\\New.Txt", "/Korva/New.Txt"},
        {"C:\\KORVA\\README.", "/Korva/README"},
        {"ini\\admin.ini", "/Korva/Ini/Admin.Ini"},
        {"\\TOP", "/TOP"},
        {"C:\\KORVA\\.\\..\\..\\..\\etc\\passwd", "/etc/passwd"},
        {"C:\\KORVA/../../../etc", "/etc"},
        {"C:\\", ""},
    };
    for (const auto& [dos, native] : cases)
        EXPECT_EQ(ToNativePath(dos), DriveRoot('c') + native);
    EXPECT_EQ(ToNativePath("Q:\\FILE"), "");
    EXPECT_EQ(ToNativePath(""), "");
}

TEST(Drives, MapANativePathToTheNearestDrive)
{
    // H covers the whole sandbox, including the directory of C. R names a missing directory and so
    // is not listed.
    PutFile(kWinIniPath, "[drives]\nh=" + Sandbox::Path("").toUtf8() + "\nR=/no/such/directory\n");
    EXPECT_THAT(AvailableDrives(), testing::ElementsAre('C', 'H'));
    // This file lies below both C and H, and the deeper root wins.
    EXPECT_EQ(ToDosPath(Sandbox::Path("c/a/b.txt")), "C:\\a\\b.txt");
    EXPECT_EQ(ToDosPath(Sandbox::Path("c")), "C:\\");
    EXPECT_EQ(ToDosPath(Sandbox::Path("config/x")), "H:\\config\\x");
    EXPECT_EQ(ToDosPath("/usr/bin"), "");

    EXPECT_TRUE(IsSameFile("H:\\C\\windows\\win.ini.", kWinIniPath));
    EXPECT_TRUE(IsSameFile("H:\\c\\new", "C:\\NEW"));
    EXPECT_FALSE(IsSameFile("C:\\NEW", kWinIniPath));
}

TEST(Environment, ExpandsReferences)
{
    qputenv("Base", "C:\\DATA");
    // "C:\DATA" has 7 characters, so with this fill the expanded path is exactly kMaxPathLength
    // long and passes. One more x makes it too long.
    const QString fill(kMaxPathLength - 7, 'x');
    const std::tuple<QString, Expansion, QString> cases[] = {
        {"%BASE%\\A", Expansion::Done, "C:\\DATA\\A"},
        {"50%", Expansion::Done, "50%"},
        {"%unset%base%!", Expansion::Done, "%unsetC:\\DATA!"},
        {"%unset%", Expansion::NotSet, "%unset%"},
        {"%unset%other%", Expansion::NotSet, "%unset%other%"},
        {"%base%" + fill, Expansion::Done, "C:\\DATA" + fill},
        {"%base%x" + fill, Expansion::TooLong, "%base%x" + fill},
        {"%base%x" + fill + "%unset%", Expansion::TooLong, "%base%x" + fill + "%unset%"},
    };
    // The path is a copy, because the call expands it in place. When the result is not Done, it
    // must come back unchanged.
    for (auto [path, result, expanded] : cases) {
        EXPECT_EQ(ExpandEnvironmentPath(path), result);
        EXPECT_EQ(path, expanded);
    }
}

} // namespace korva::test
