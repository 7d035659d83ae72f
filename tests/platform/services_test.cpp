/*
 * Tests four independent services: formatting text, sealing secrets with a key file, loading
 * libraries and starting programs. Each test stands alone and leans on the sandbox for its files.
 */
#include "platform/drives.h"
#include "platform/module.h"
#include "platform/secrets.h"
#include "platform/task.h"
#include "platform/text.h"
#include "tests/support/testing.h"

namespace korva::test {

TEST(Format, NeverReadsAnArgumentThatItWasNotGiven)
{
    EXPECT_EQ(Format("%s is %03d, 0x%lx, %lu %%", "n", 7, 255, 9), "n is 007, 0xff, 9 %");
    // The type of the argument decides, not the letter, so %s takes a number. Once the arguments
    // run out, what is left stays as text, even %n.
    EXPECT_EQ(Format("%s %d %s %n %s", 1, "two"), "1 two %s %n %s");
    // Inserted text is not scanned again.
    EXPECT_EQ(Format("%s%s", "%s", "!"), "%s!");
}

TEST(Secrets, OpenOnlyWithTheUsersOwnKey)
{
    const QString sealed = Seal("ID4711").value();
    EXPECT_FALSE(sealed.contains("ID4711"));
    // Sealing the same text twice must give different results.
    EXPECT_NE(sealed, Seal("ID4711"));
    EXPECT_EQ(Unseal(sealed), "ID4711");
    // Text that was never sealed passes through, but a damaged seal gives nothing.
    EXPECT_EQ(Unseal("plain"), "plain");
    EXPECT_EQ(Unseal(sealed.chopped(8)), "");

    QFile key(Sandbox::Path("config/korva/secret.key"));
    // Qt keeps the rights of group and others in the last two hex digits.
    EXPECT_EQ(key.permissions() & 0x0077, 0);
    ASSERT_TRUE(key.remove());
    Seal("makes a new key");
    EXPECT_EQ(Unseal(sealed), "");
}

TEST(Module, LoadsOnlyOurOwnLibrariesByAnyCase)
{
    void (*entry)() = nullptr;
    const Module module("C:\\KORVA\\KorUpgrd.Dll");
    EXPECT_TRUE(module.Bind(entry, "FillInWinIni"));
    EXPECT_FALSE(module.Bind(entry, "NoSuchEntry"));
    EXPECT_EQ(Module("m.dll").LoadError(), Module::Error::FileNotFound);
}

TEST(Task, GetsNativePathsAndNoShell)
{
    PutFile("C:\\In Box\\a.txt", "text");
    // A shell would run $(id) and split at the semicolon. Here both are part of a file name.
    const Task copy = Task::Start("cp \"c:\\in box\\A.TXT\" C:\\$(id);b");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(WaitFor([&] { return !copy.IsRunning(); }));
    EXPECT_EQ(GetFile("C:\\$(id);b"), "text");

    EXPECT_EQ(Task::Start("C:\\NONE.EXE x").StartError(), Task::Error::FileNotFound);
    EXPECT_EQ(Task::Start("C:\\NO\\NONE.EXE").StartError(), Task::Error::PathNotFound);
    // The copy made above exists but is only text.
    EXPECT_EQ(Task::Start("C:\\$(id);b").StartError(), Task::Error::NotExecutable);
}

} // namespace korva::test
