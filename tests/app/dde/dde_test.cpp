// The client, driven from outside with gdbus.
#include "app/support/logon_id.h"
#include "platform/drives.h"
#include "tests/app/client_fixture/client.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace korva::test {
namespace {

// Stands for the D-Bus error in the results of Call, so it must differ from every real answer that
// a test expects.
constexpr char kRefused[] = "(not processed)";

// The answer as gdbus writes it, so with CR LF as "\r\n".
QString Call(const QString& method, QStringList arguments)
{
    // gdbus reads each argument as a GVariant text, hence the quotes and doubled backslashes:
    // C:\NO is passed as 'C:\\NO'. An argument must not contain a single quote itself.
    for (QString& argument : arguments)
        argument = '\'' + argument.replace('\\', "\\\\") + '\'';
    const ProgramResult result =
        Run("gdbus", QStringList{"call", "--session", "--dest", "org.korva.KORVA", "--object-path", "/System",
                                 "--method", "org.korva.Dde." + method} +
                         arguments);
    // A refusal also makes gdbus fail, so it is recognised before the exit code is checked; other
    // errors fail the test.
    if (result.errors.contains("org.korva.Dde.NotProcessed"))
        return kRefused;
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    // Keeps what lies between the first and the last quote: ('Offline',) gives Offline. A reply
    // without a value has no quotes and gives an empty string, which Execute and Poke take as
    // success.
    return QString(result.output).section('\'', 1, -2);
}

QString Request(const QString& item)
{
    return Call("Request", {item});
}

bool Execute(const QString& command)
{
    return Call("Execute", {command}) != kRefused;
}

bool Poke(const QString& item, const QString& value)
{
    return Call("Poke", {item, value}) != kRefused;
}

// Asks again until the status fits, because Execute returns when a command is accepted and not
// when the host has answered it.
bool Reaches(const QString& status)
{
    return WaitFor([&] { return Request("STATUS") == status; });
}

} // namespace

TEST(Dde, AnswersOfflineAndKeepsSecretsToItself)
{
    InstallDrive();
    // The client reads this file at start-up, so the setting has to be there before the client is
    // made.
    Profile(kAdminIniPath).WriteInt("Debug", "DebugDde", 1);
    User user;
    Client client({"/D"});
    EXPECT_TRUE(Poke("LogonId", "SECRET456789AB"));
    EXPECT_TRUE(Poke("TIMEOUT", "5"));
    // The poke is accepted, yet the value does not take effect: the request below still gives 5.
    EXPECT_TRUE(Poke("TIMEOUT", "60"));
    EXPECT_FALSE(Poke("OTHER", "1"));
    EXPECT_EQ(ReadLogonId(), "SECRET456789AB");

    // The raw strings hold two backslashes for each one in the path, as gdbus prints them. LOGONID
    // answers with an empty string although an identifier was just stored, and item names are
    // found in any case.
    const std::pair<QString, QString> answers[] = {{"korvadde", "2"},
                                                   {"LOGONID", ""},
                                                   {"TIMEOUT", "5"},
                                                   {"MANUAL", ""},
                                                   {"STATUS", "Offline"},
                                                   {"INIFILE", R"(C:\\KORVA\\INI\\USERPREF.INI)"},
                                                   {"DOWNLOADDIR", R"(C:\\KORVA\\DOWNLOAD\\)"},
                                                   {"LINE1", kRefused},
                                                   {"CLIENT", kRefused},
                                                   {"CURRENTDOC", kRefused},
                                                   {"OTHER", kRefused}};
    for (const auto& [item, answer] : answers)
        EXPECT_EQ(Request(item), answer) << item.toStdString();
    // The first command lacks its parentheses. Its text contains the secret too, so the check of
    // the log below also covers commands that could not be parsed.
    for (const char* command : {"[SIGNON SECRET]", "[NEXTPAGE()]", "[DOWNLOADCANCEL()]"})
        EXPECT_FALSE(Execute(command)) << command;

    EXPECT_THAT(GetFile("C:\\KOR_DDE.DBG"), Has("XTYP_REQUEST is |STATUS|:   Return value of |Offline|\n"));
    EXPECT_THAT(GetFile("C:\\KOR_DDE.DBG"), testing::Not(Has("SECRET")));
}

TEST(Dde, SignsOnAndSendsEachCommandOnlyWhileTheSessionIsReady)
{
    ScriptedHost host;
    host.SetGreeting(Screen("ID", {"1FF000000"}));
    User user;
    Client client({"/D"});
    // The sign-on below leaves its first argument empty, which makes the client send this stored
    // identifier, in full although it has 18 characters.
    WriteLogonId("LONGER-THAN-ELEVEN");
    ASSERT_TRUE(Execute(" [signon(,ACME) ]"));
    EXPECT_EQ(host.NextCommand(), "LONGER-THAN-ELEVEN");
    EXPECT_EQ(Request("STATUS"), "Busy");
    // The second argument of the sign-on has been kept until now and answers this screen without
    // another command.
    host.Send(Screen("Client", {"100000000"}));
    EXPECT_EQ(host.NextCommand(), "ACME");

    // Row 4 marked up runs far past the 180 characters of the old answer buffer.
    const QByteArray page = Screen("a \0331bold\0330 word\r\n" + QByteArray("\0331b\0330 ").repeated(30),
                                   {"120000000", "3ACME", "6NEWS", "7ALL"});
    ASSERT_TRUE(client.Show(host, page));
    // Screen puts two line ends before the text, so its first row is LINE3. Each marked b of row 4
    // becomes 13 characters, 390 in all. Only the BOLDLINE items show the marks, and a line beyond
    // the screen is empty, not refused.
    const std::pair<QString, QString> answers[] = {
        {"STATUS", "Ready"},
        {"LINE3", R"(a bold word\r\n)"},
        {"BoldLine4", QString("{Bon}b{Boff} ").repeated(30) + R"(\r\n)"},
        {"boldline3", R"(a {Bon}bold{Boff} word\r\n)"},
        {"LINE99", ""},
        {"CLIENT", "ACME"},
        {"LIBRARY", "NEWS"},
        {"FILE", "ALL"},
        {"CURRENTDOC", ""},
        {"CURRENTPAGE", ""}};
    for (const auto& [item, answer] : answers)
        EXPECT_EQ(Request(item), answer) << item.toStdString();

    // At the host's question the ID is the answer itself.
    ASSERT_TRUE(client.Show(host, Screen("Client", {"100000000"})));
    ASSERT_TRUE(Execute("[CLIENT(ZED)]"));
    EXPECT_EQ(host.NextCommand(), "ZED");
    EXPECT_EQ(Request("STATUS"), "Busy");
    // Even copying the page is refused here, although it would send nothing to the host.
    for (const char* command : {"[CLIENT(X)]", "[SIGNOFF()]", "[CLIPPAGE()]", "[CLIPDOC()]",
                                "[DOWNLOAD(0,1,0,1,0)]", "[DOWNLOADCANCEL()]"})
        EXPECT_FALSE(Execute(command)) << command << " while the host works";
    ASSERT_TRUE(client.Show(host, page));

    // Each DDE command is paired with what the host must receive. PAGE(3) goes to the first page
    // and then two pages on, NEXTPAGE ignores its argument, and the brackets may be left out.
    const std::pair<QString, QString> commands[] = {{"[EXECUTE(a (b) c)]", "a (b) c"},
                                                    {"[DOCUMENT(full)]", ".fu"},
                                                    {"[FILE(X)]", ".CFX"},
                                                    {"[LIBRARY(Y)]", ".CLY"},
                                                    {"[NEXTPAGE(2)]", ".np"},
                                                    {"NextDoc()", ".nd"},
                                                    {"[PAGE(1)]", ".fp"},
                                                    {"[PAGE(3)]", ".fp;.np2"}};
    // Each round leaves the client busy after its command, so the page has to be shown again
    // before the next one can be accepted.
    for (const auto& [command, sent] : commands) {
        EXPECT_TRUE(Execute(command));
        EXPECT_EQ(host.NextCommand(), sent);
        EXPECT_FALSE(Execute(command)) << "while the host works";
        ASSERT_TRUE(client.Show(host, page));
    }

    // Pages count from 1, and there is no download yet that could be cancelled.
    for (const char* command :
         {"[PAGE(0)]", "[OTHER()]", "[CLIPPAGE(Q:\\NO)]", "[DOWNLOAD(0,0,1,0,0)]", "[DOWNLOADCANCEL()]"})
        EXPECT_FALSE(Execute(command)) << command;
    for (const char* command : {"[CLIPDOC()]", "[CLIPPAGE()]", "[CLIPPAGE(C:\\PAGE.TXT)]"})
        EXPECT_TRUE(Execute(command)) << command;
    EXPECT_THAT(GetFile("C:\\PAGE.TXT"), Has("a bold word\r\n"));
    EXPECT_THAT(QApplication::clipboard()->text(), Has("a bold word"));
    // Neither the refused commands nor the copying may have sent anything, or the next NextCommand
    // would return a leftover.
    EXPECT_THAT(host.WaitingCommands(), testing::IsEmpty());

    ASSERT_TRUE(Execute("[DOWNLOAD(0,1,0,1,0)]"));
    EXPECT_EQ(host.NextCommand(), ".so");
    EXPECT_TRUE(Execute("[DOWNLOADCANCEL()]")) << "also while busy";
}

TEST(Dde, CopiesThePageButSendsNothingWhileDialing)
{
    // A gateway holds the sign-on in the logon script until it has asked for the user name and password.
    QTcpServer gateway;
    // Listening comes first, because the port written to the connection file is known only then.
    ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost));
    InstallDrive();
    Profile("C:\\KORVA\\COMM\\connections.ini")
        .Write("Connection1",
               {{"Target", QString::number(gateway.serverPort())}, {"NetworkName", "Login Prompt"}});
    User user;
    Client client({"/D"});
    // The checks run inside the handler, before the first prompt is written. Until then the logon
    // script cannot go on, so the client is sure to be dialing still.
    QObject::connect(&gateway, &QTcpServer::newConnection, [&] {
        EXPECT_EQ(Request("STATUS"), "Dialing");
        for (const char* command : {"[CLIPPAGE(C:\\DIALING.TXT)]", "[CLIPPAGE()]", "[CLIPDOC()]"})
            EXPECT_TRUE(Execute(command)) << command;
        EXPECT_TRUE(QFile::exists(ToNativePath("C:\\DIALING.TXT")));
        for (const char* command : {"[NEXTPAGE()]", "[PAGE(1)]", "[SIGNOFF()]"})
            EXPECT_FALSE(Execute(command)) << command;

        QTcpSocket* line = gateway.nextPendingConnection();
        // The prompts are taken from the end of the list: the first answer with a CR brings
        // "password:" and the second "connected".
        QObject::connect(line, &QTcpSocket::readyRead,
                         [line, prompts = QByteArrayList{"connected", "password:"}]() mutable {
                             if (line->readAll().contains('\r') && !prompts.isEmpty())
                                 line->write(prompts.takeLast());
                         });
        // Starts the script, so it has to follow the checks and the connection of the reader.
        line->write("login:");
    });
    client.Do(Command::SignOn);
    EXPECT_TRUE(WaitFor([] { return Status().online; }));
}

TEST(Dde, ChangesTheClientAndTheIdentifier)
{
    const PracticeHost host;
    Profile(kAdminIniPath).WriteInt("Debug", "CommInfo", 1);
    User user;
    Client client;
    // Set before the sign-on, as the identifier is looked for among the messages that the sign-on
    // leaves.
    EXPECT_TRUE(Poke("DOTID", ".mine"));
    ASSERT_TRUE(Execute("[SIGNON(DEMO)]") && Reaches("Ready"));
    // The sign-on named no client, and the item then gives this fixed text instead of an empty
    // answer.
    EXPECT_EQ(Request("CLIENT"), "NoDdeClientIdWasSpecified");
    EXPECT_FALSE(Child<QListWidget>(*FindWindow("messages"), "lines")
                     .findItems("<NetDotId: .mine>", Qt::MatchContains)
                     .isEmpty());

    ASSERT_TRUE(Execute("[CLIENT(OTHER)]") && Reaches("Ready"));
    EXPECT_EQ(Request("CLIENT"), "OTHER");
}

TEST(Dde, TheGuidesSessionRunsAsPrinted)
{
    const PracticeHost host({"--summary-seconds", "5"});
    User user;
    Client client({"/D"});
    QFile guide(AUTOMATION_GUIDE);
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    // Takes the guide's first sh block: all after the opening fence, then only what precedes the
    // next fence.
    const QString script = QString(guide.readAll()).section("```sh\n", 1).section("```", 0, 0);

    // Run again, it must not meet the question that an existing formatted file brings, which no one would
    // answer.
    QTimer questions;
    QObject::connect(&questions, &QTimer::timeout, [] {
        if (QWidget* question = FindWindow("fileExists")) {
            ADD_FAILURE() << "The formatter asks: " << question->windowTitle().toStdString();
            Click(*question, "replace");
        }
    });
    // The script waits for the client and would hang at a question, so the timer looks for one ten
    // times a second, reports it and answers it.
    questions.start(100);
    // The second run meets the files of the first and must write TIDAL2.FRM beside TIDAL1.FRM.
    for (const int run : {1, 2}) {
        SCOPED_TRACE(run);
        // The qualifier is needed because a test body is a member of a class derived from
        // testing::Test, whose own Run would be found first. With -e the script ends at its first
        // failing command.
        const ProgramResult result = test::Run("bash", {"-e", "-c", script});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_THAT(result.output, Has("1 OF 3 DOCUMENTS"));
        EXPECT_THAT(GetFile(QString("C:\\KORVA\\DOWNLOAD\\TIDAL%1.FRM").arg(run)).toLower(), Has("tidal"));
        EXPECT_FALSE(Status().online);
    }
}

} // namespace korva::test
