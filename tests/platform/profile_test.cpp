/*
 * Reads and writes one ini file through a shared Profile and compares values or whole files. The
 * Profile is constant, so changes show only in the file on disk, which several tests replace with
 * PutFile before they look. The last test makes writes fail in child processes and checks the file
 * from the parent.
 */
#include "platform/profile.h"

#include "platform/drives.h"
#include "platform/files.h"
#include "tests/support/testing.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva::test {

const Profile kIni("C:\\TEST.INI");

TEST(Profile, ReadsWhatIsOnDiskNow)
{
    PutFile(
        kIni.Path(),
        "; top\r\n[ Main ]\r\n Path = C:\\new\\table \r\nQuoted=\" a "
        "\"\r\n;Off=1\r\nEmpty=\r\nName=M\xFCller\r\n"
        "Count=12abc\r\nMinus=-1\r\nHuge=99999999999999999999\r\nWord=x\r\n[List]\n0=a\n1=b\n2=\n3=d\x1A");
    EXPECT_EQ(kIni.String("MAIN", "path"), "C:\\new\\table");
    // The last argument limits the length, here to two characters.
    EXPECT_EQ(kIni.String("Main", "Path", {}, 2), "C:");
    EXPECT_EQ(kIni.String("Main", "Quoted"), " a ");
    EXPECT_EQ(kIni.String("Main", "Name"), "Müller");
    // A key with an empty value counts as present for String, whereas Int below falls back to 7
    // for it.
    EXPECT_EQ(kIni.String("Main", "Empty", "fallback"), "");
    EXPECT_EQ(kIni.String("List", "Path", "fallback"), "fallback");
    EXPECT_EQ(kIni.String("List", "3"), "d");
    // The list ends at the first empty value, so 3=d is left out.
    EXPECT_THAT(kIni.NumberedValues("List"), testing::ElementsAre("a", "b"));
    // Leading digits count, a number that is too big stops at INT_MAX, and a word gives 0.
    const std::pair<QString, int> numbers[] = {{"Count", 12}, {"Minus", -1}, {"Huge", INT_MAX},
                                               {"Word", 0},   {"Empty", 7},  {";Off", 7}};
    for (const auto& [key, number] : numbers)
        EXPECT_EQ(kIni.Int("Main", key, 7), number);

    PutFile(kIni.Path(), "[Main]\nCount=13");
    EXPECT_EQ(kIni.Int("Main", "Count"), 13);
}

TEST(Profile, WritingAKeyLeavesEveryOtherByte)
{
    // In turn: a value is replaced with the key's spelling and spacing kept; a new key goes before
    // the blank line that ends its section, with the file's own line ends; a missing section is
    // added after completing the last line; an empty file gets CRLF.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"; \xFC\r\n[s]\r\nK = old\r\nb=\\x\n\x1A", "; \xFC\r\n[s]\r\nK = new\r\nb=\\x\n\x1A"},
        {"[S]\na=1\n\n; about T\n[T]\nk=2\n", "[S]\na=1\nk=new\n\n; about T\n[T]\nk=2\n"},
        {"[T]\r\nk=2", "[T]\r\nk=2\r\n\r\n[S]\r\nk=new\r\n"},
        {"", "[S]\r\nk=new\r\n"},
    };
    for (const auto& [before, after] : cases) {
        PutFile(kIni.Path(), before);
        EXPECT_TRUE(kIni.Write("S", "k", "new"));
        EXPECT_EQ(GetFile(kIni.Path()), after);
    }
}

TEST(Profile, AValueComesBackAsWrittenAndCannotAddKeys)
{
    // Reading trims blanks and strips quotes, so such values survive only if writing protects
    // them.
    for (const QString value : {" padded ", "\"quoted\"", "a=b;c", "é"}) {
        kIni.Write("S", "k", value);
        EXPECT_EQ(kIni.String("S", "k"), value);
    }
    kIni.Write("S", "k", "x\r\nAdmin=1");
    EXPECT_THAT(kIni.Keys("S"), testing::ElementsAre("k"));

    struct stat status {};
    stat(qPrintable(ToNativePath(kIni.Path())), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Profile, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldFile)
{
    const QByteArray old = "[S]\nk=old\n";
    PutFile(kIni.Path(), old);
    // The kernel ends a process that passes its file size limit, or fails the write if it may not.
    const auto writeTooMuch = [](sighandler_t handler) {
        // The old file has 10 bytes and fits, but the 500 new ones do not.
        const rlimit limit{100, 100};
        // SIGXFSZ would by default also dump core.
        const rlimit noCoreDump{};
        setrlimit(RLIMIT_FSIZE, &limit);
        setrlimit(RLIMIT_CORE, &noCoreDump);
        std::signal(SIGXFSZ, handler);
        // The exit code is 0 only if both calls report failure. With the default handler the
        // process dies before it gets here.
        _exit(kIni.Write("S", "k", QString(500, 'x')) || AppendToFile(kIni.Path(), QByteArray(500, 'x')));
    };
    EXPECT_EXIT(writeTooMuch(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(GetFile(kIni.Path()), old);
    EXPECT_EXIT(writeTooMuch(SIG_IGN), testing::ExitedWithCode(0), "");
    // An append has room for 90 bytes before it fails, and these must not stay in the file.
    EXPECT_EQ(GetFile(kIni.Path()), old);
}

} // namespace korva::test
