// Downloads with the whole client, over a real connection.
#include "tests/app/client_fixture/client.h"
#include "tests/app/output_fixture/bare_session.h"
#include "tests/sandbox/printouts.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QLineEdit>

namespace korva::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr char kFile[] = "C:\\A.DSK";
constexpr char kFormatted[] = "C:\\A.FRM";

void ExpectChoiceOfFile(User& user)
{
    user.ExpectDialog("printDownload", [](QDialog& dialog) {
        Child<QLineEdit>(dialog, "file").setText(kFile);
        Click(dialog, "ok");
    });
}

} // namespace

TEST(Delivery, FastPrintBringsThePracticeHostsDocumentsToEveryTarget)
{
    const PracticeHost host;
    Client client;
    User user;
    UserIni().Write(kUserSettings, "Fast Print", "1");
    DownloadIni().Write("Download Info", {{"SendToPrinter", "1"}, {"Korform", "1"}});
    ASSERT_TRUE(client.SignOnAndSearch());

    client.Do(Command::PrintAllDocuments);
    ASSERT_TRUE(client.WaitForScreen("You have confirmed"));
    ExpectChoiceOfFile(user);
    user.ExpectBox(kFormatted);
    ASSERT_TRUE(client.Enter("", "1 OF 3 DOCUMENTS"));
    ASSERT_TRUE(WaitFor([] { return !FindWindow("printDownload"); }));

    // A sentence that ran over a page break is whole again.
    const QByteArray formatted = GetFile(kFormatted);
    EXPECT_THAT(formatted, AllOf(Has("Plans can\r\nbe seen"), Not(Has("PAGE")), Not(Has("LEVEL"))));
    EXPECT_EQ(formatted.count('\f'), 2);
    ASSERT_EQ(Printouts().size(), 1);
    EXPECT_EQ(PdfPages(Printouts()[0]).join(' ').simplified(), GetFile(kFile).simplified());
}

TEST(Delivery, ADdeJobDownloadsWhileItSignsOffAndThenResumesTheResearch)
{
    const PracticeHost host;
    Client client;
    User user;
    ASSERT_TRUE(client.SignOnAndSearch());
    ASSERT_TRUE(client.Enter(".pa;1;2;y", "You have confirmed"));

    ASSERT_TRUE(client.Session().OnDdeExecute(DdeCommand::Download, "0,1,1,0,1,C:\\A.DSK,C:\\A.FRM"));
    ASSERT_TRUE(client.WaitForScreen("1 OF 3 DOCUMENTS"));
    EXPECT_THAT(GetFile(kFile), Has("END OF PRINTOUT"));
    EXPECT_THAT(GetFile(kFormatted), Has("Slow turbines"));
}

TEST(Delivery, ALostLineKeepsWhatWasAcknowledgedAndEndsTheDialog)
{
    ScriptedHost host;
    Client client;
    User user;
    DownloadIni().Write("Download Info", "SendToPrinter", "1");
    ASSERT_TRUE(client.SignOn());

    const QByteArray large = QByteArray("0123456789abcd\r\n").repeated(1 << 16);
    QStringList commands;
    ExpectChoiceOfFile(user);
    user.ExpectBox("");
    // The test's own code is held up below the dialog, so the host acts from the event loop.
    QTimer hostsTurn;
    QObject::connect(&hostsTurn, &QTimer::timeout, [&] {
        if (host.WaitingCommands().isEmpty())
            return;
        commands << host.NextCommand();
        host.Send(commands.size() == 1 ? Piece(large) : "\033Pcut short");
        if (commands.size() > 1)
            host.DropLine();
    });
    hostsTurn.start(1);
    host.Send(kOpenDownload);

    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_THAT(commands, ElementsAre("GENERIC", kReplyGoOn));
    EXPECT_TRUE(GetFile(kFile) == large);
    EXPECT_EQ(Printouts().size(), 1);
    EXPECT_EQ(FindWindow("printDownload"), nullptr);
}

} // namespace korva::test
