// Downloads with the whole client, over a real connection.
#include "app/output/download_targets.h"
#include "platform/files.h"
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

// Registers the answer ahead of time, so call it before the step that opens the dialog. It sets
// just the file name and leaves the boxes as the dialog filled them, so the targets come from the
// Download Info settings or the defaults.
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
    // These settings tick the boxes for the printer and Korform in advance, because the answer
    // given to the dialog below touches neither.
    DownloadIni().Write("Download Info", {{"SendToPrinter", "1"}, {"Korform", "1"}});
    ASSERT_TRUE(client.SignOnAndSearch());

    client.Do(Command::PrintAllDocuments);
    ASSERT_TRUE(client.WaitForScreen("You have confirmed"));
    // Both answers must be in place before the next Enter, which sets the download off.
    ExpectChoiceOfFile(user);
    user.ExpectBox(kFormatted);
    ASSERT_TRUE(client.Enter("", "1 OF 3 DOCUMENTS"));
    ASSERT_TRUE(WaitFor([] { return !FindWindow("printDownload"); }));

    // A sentence that ran over a page break is whole again.
    const QByteArray formatted = GetFile(kFormatted);
    EXPECT_THAT(formatted, AllOf(Has("Plans can\r\nbe seen"), Not(Has("PAGE")), Not(Has("LEVEL"))));
    // Form feeds stand between documents, not after them, so three documents give two.
    EXPECT_EQ(formatted.count('\f'), 2);
    ASSERT_EQ(Printouts().size(), 1);
    // The printout breaks lines and pages in other places than the file does. simplified() turns
    // each run of white space, form feeds included, into one blank, so that just the words and
    // their order are compared.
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
    // Seeing the document screen again shows that the research goes on after the job. The files
    // can then be read without a further wait.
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

    // 16 bytes repeated 65,536 times make one piece of 1 MiB.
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
        // The first command answers the opening and gets the whole large piece. The second
        // acknowledges that piece and gets the start of a sequence that never ends, after which
        // the line drops. The loss therefore falls after one complete piece and inside the next.
        host.Send(commands.size() == 1 ? Piece(large) : "\033Pcut short");
        if (commands.size() > 1)
            host.DropLine();
    });
    hostsTurn.start(1);
    host.Send(kOpenDownload);

    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_THAT(commands, ElementsAre("GENERIC", kReplyGoOn));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both megabytes.
    EXPECT_TRUE(GetFile(kFile) == large);
    // What had arrived is still printed, as the lost line closes the print job instead of
    // discarding it.
    EXPECT_EQ(Printouts().size(), 1);
    EXPECT_EQ(FindWindow("printDownload"), nullptr);
}

TEST(Delivery, AHostThatWaitsForEachAnswerHasEveryPieceWrittenHoweverLongAndHoweverTheDialogOpens)
{
    const struct {
        const char* name;
        QByteArray opening;
    } starts[] = {{"text alone", ""}, {"a delivery", kAnnounceDelivery}, {"an announcement", kOpenDownload}};
    // Each row is one download and each number in it the length of one piece. The last row tests a
    // single piece at the very limit of the character buffer.
    const QList<qsizetype> rows[] = {{5'000'000}, {3'000'000, 1'500'000}, {CCharBuf::kLimit}};
    for (const auto& start : starts) {
        for (const QList<qsizetype>& sizes : rows) {
            const std::string name = start.name + (" " + QByteArray::number(sizes.front())).toStdString();
            ScriptedHost host;
            Client client;
            User user;
            // A delivery appends to its file, so text left by the run before would stand in front
            // of the new text. In the other cases an existing file would raise a question that
            // nobody here answers.
            RemoveFile(kFile);
            ASSERT_TRUE(client.SignOn()) << name;
            const HostBacklog& backlog = client.Frame().Stream().Backlog();

            // A delivery takes the choices of the last download, and asks nothing.
            const bool delivery = start.opening == kAnnounceDelivery;
            LastDownloadChoices() =
                delivery ? DownloadChoices{.toFile = true, .file = kFile} : DownloadChoices{};
            if (!delivery)
                ExpectChoiceOfFile(user);
            QByteArray written;
            QByteArrayList toSend;
            for (const qsizetype size : sizes) {
                // Each text begins with its own length, such as 3000000 followed by dots, so
                // swapped or mixed pieces would show in the comparison.
                toSend << Piece(QByteArray::number(size).leftJustified(size, '.'));
                // The two bytes that Piece puts in front of the text are skipped, since they must
                // not reach the file.
                written += toSend.back().sliced(2, size);
            }
            // The screen is an entry of its own, so it goes out only after the last piece has been
            // answered too.
            toSend << LastPiece("The end") << Screen("After");
            written += "The end";
            QStringList commands;
            // The test's own code is held up below the dialog, so the host acts from the event loop.
            QTimer hostsTurn;
            QObject::connect(&hostsTurn, &QTimer::timeout, [&] {
                if (host.WaitingCommands().isEmpty())
                    return;
                commands << host.NextCommand();
                if (!toSend.isEmpty())
                    host.Send(toSend.takeFirst());
            });
            hostsTurn.start(1);
            // Only the announcement is answered by itself. With the other openings the first piece
            // has to go along, or host and client would wait for each other.
            host.Send(start.opening + (start.opening == kOpenDownload ? QByteArray() : toSend.takeFirst()));

            ASSERT_TRUE(client.WaitForScreen("After")) << name;
            // There is one reply for each piece and one for the last piece. Sizes of 3,000,000 and
            // 1,500,000 thus give three go-on replies, with GENERIC in front when the download was
            // announced.
            QStringList expected(sizes.size() + 1, kReplyGoOn);
            if (start.opening == kOpenDownload)
                expected.prepend("GENERIC");
            EXPECT_EQ(commands, expected) << name;
            EXPECT_TRUE(GetFile(kFile) == written) << name;
            EXPECT_TRUE(WaitFor([&] { return backlog.Bytes() == 0; })) << name;
            EXPECT_EQ(FindWindow("printDownload"), nullptr) << name;
        }
    }
}

TEST(Delivery, AHostThatDoesNotWaitIsHeldBackByTheLineAndWhatItSentIsWrittenOnlyIfItClosesInOrder)
{
    const QByteArray text(400, 'p');
    const QByteArray piece = Piece(text);
    // As many whole pieces as fit into 32 MiB, rounded down.
    const qsizetype pieces = 32 * 1024 * 1024 / piece.size();
    // The box doubles as the sign that the line is lost: without one the session has to stay
    // usable after the dialog.
    const struct {
        const char* name;
        std::function<void(ScriptedHost&, QDialog&)> end;
        const char* box;
        bool written; // every piece, before the box
    } cases[] = {
        {"cancel", [](ScriptedHost&, QDialog& dialog) { Click(dialog, "cancel"); }, nullptr, false},
        {"a cut line", [](ScriptedHost& host, QDialog&) { host.CutLine(); }, "problem with your phone line",
         false},
        {"a close in order",
         [](ScriptedHost& host, QDialog& dialog) {
             host.CloseItsSide();
             Child<QLineEdit>(dialog, "file").setText(kFile);
             Click(dialog, "ok");
         },
         "problem with your phone line", true},
    };
    for (const auto& test : cases) {
        ScriptedHost host;
        Client client;
        User user;
        ASSERT_TRUE(client.SignOn());
        const HostBacklog& backlog = client.Frame().Stream().Backlog();

        user.ExpectDialog("printDownload", [&](QDialog& dialog) {
            host.Send(piece.repeated(pieces));
            // A failing ASSERT in here leaves just this handler and not the test, so the dialog
            // would then stay unanswered.
            ASSERT_TRUE(WaitFor([&] { return backlog.IsFull(); })) << test.name;
            // The client reads no more, however long the host pushes.
            for (int events = 0; events < 200; ++events) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                // The backlog may pass its bound by up to 64 KiB, but must not go on growing with
                // what the host pushes.
                ASSERT_LE(backlog.Bytes(), HostBacklog::kBound + 64 * 1024) << test.name;
            }
            // More than half of the push, about 16 MiB, must still be on the host's side, which
            // shows that the line itself holds it back.
            EXPECT_GT(host.Unsent(), piece.size() * pieces / 2) << test.name;
            // The box has to be expected before the ending is played, since the ending brings it
            // up.
            if (test.box)
                user.ExpectBox(test.box);
            test.end(host, dialog);
        });
        host.Send(kOpenDownload);
        // Before the dialog has opened there is no such window either, so the missing window
        // counts only together with user.Done().
        ASSERT_TRUE(WaitFor([&] { return user.Done() && !FindWindow("printDownload"); })) << test.name;

        if (test.box) {
            ASSERT_TRUE(client.WaitForOffline()) << test.name;
        } else {
            // The rest of the push is dropped on its way to the next screen.
            ASSERT_TRUE(client.Show(host, Screen("After"))) << test.name;
            // One stop is sent for the whole push, however many pieces had already arrived.
            EXPECT_THAT(host.WaitingCommands(), ElementsAre(kReplyStop)) << test.name;
        }
        if (test.written) {
            EXPECT_TRUE(GetFile(kFile) == text.repeated(pieces)) << test.name;
        } else {
            // Without an orderly close the file is not even created.
            EXPECT_FALSE(ReadFile(kFile)) << test.name;
        }
        EXPECT_TRUE(WaitFor([&] { return backlog.Bytes() == 0; })) << test.name;
    }
}

} // namespace korva::test
