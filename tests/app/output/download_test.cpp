/*
 * Drives the download dialog and its file, printer and Korform targets through a BareSession,
 * without a real connection. A test first tells User how to answer the coming dialogs, then Run
 * feeds in an opening and the host's further blocks and waits for the end. Results are read from
 * the files, the printouts and session->replies, where a go-on stands for a piece that has been
 * written. The choices of an accepted download outlive it and steer later deliveries, so the order
 * of the steps inside a test matters.
 */
#include "app/output/download_targets.h"
#include "app/support/settings.h"
#include "platform/desktop/placement.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "tests/app/output_fixture/bare_session.h"
#include "tests/sandbox/full_disk.h"
#include "tests/sandbox/printouts.h"
#include "tests/support/testing.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace korva::test {
namespace {

using testing::ElementsAre;

constexpr char kFile[] = "C:\\KORVA\\DOWNLOAD\\A.TXT";
constexpr char kFormatted[] = "C:\\KORVA\\DOWNLOAD\\A.FRM";

// Sets all three boxes, also those not named, so the defaults read from the settings have no
// influence. A bare name such as A.TXT ends up in the download directory, which is why kFile
// points there.
void Choose(QDialog& dialog, const QStringList& boxes, const QString& name = "A.TXT")
{
    for (const char* box : {"toFile", "toPrinter", "useKorform"})
        Child<QCheckBox>(dialog, box).setChecked(boxes.contains(box));
    Child<QLineEdit>(dialog, "file").setText(name);
    Click(dialog, "ok");
}

class Download : public testing::Test {
protected:
    Download() { UseInstalledSettings(); }

    // The handler runs long after this call has returned, so it captures its arguments by copy.
    void ExpectChoice(const QStringList& boxes, const QString& name = "A.TXT")
    {
        user.ExpectDialog("printDownload", [=](QDialog& dialog) { Choose(dialog, boxes, name); });
    }

    // Until the host has been answered and the download is over.
    void Run(const QByteArray& opening, const QByteArrayList& script = {})
    {
        // Run can be called several times in one test, and the wait below as well as the checks on
        // replies must see this download alone.
        session->replies.clear();
        session->script = script;
        session->Receive(opening);
        // Both conditions are needed. Before the first reply the dialog may not have opened yet,
        // and a missing dialog alone would end the wait at once.
        ASSERT_TRUE(
            WaitFor([&] { return !session->replies.isEmpty() && !session->output.HasDownloadDialog(); }));
    }

    // Declared before the session and therefore destroyed after it, so the answers outlive a
    // session that is still closing.
    User user;
    // Held by pointer so that a test can destroy the session in the middle of a download.
    std::unique_ptr<BareSession> session = std::make_unique<BareSession>();
};

} // namespace

TEST_F(Download, TheFileEqualsWhatWasSentHoweverTheStreamIsCut)
{
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(3);
    const auto noise = [&](int size) {
        QByteArray text(size, 0);
        // Values run from 0 to 127, so NUL, escape and other control bytes turn up inside the
        // text, but no byte with its top bit set.
        std::ranges::generate(text, [&] { return static_cast<char>(random.bounded(128)); });
        return text;
    };
    for (const int blockSize : {1, 2, 3, 7, 509, 2048}) {
        // The fixed endings put escape sequences, a Ctrl-Z and a lone carriage return into the
        // text, and all of them have to arrive in the file. The empty piece must be answered like
        // any other. The megabyte is kept for blocks above 500 bytes, while smaller blocks get 50
        // bytes.
        const QByteArrayList texts{noise(900) + "\033H\033A", "", noise(blockSize > 500 ? 1 << 20 : 50),
                                   "\x1A\r"};
        // A file of its own for each block size avoids the question about an existing file.
        const QString name = QString::number(blockSize);
        session->blockSize = blockSize;
        ExpectChoice({"toFile"}, name);
        // The word behind the last piece arrives in the same block and must go to the screen, not
        // to the file.
        Run(kOpenDownload, {Piece(texts[0]), Piece(texts[1]), Piece(texts[2]), LastPiece(texts[3]) + "next"});
        EXPECT_TRUE(GetFile("C:\\KORVA\\DOWNLOAD\\" + name) == texts.join()) << blockSize;
        EXPECT_THAT(session->replies, ElementsAre("GENERIC", kReplyGoOn, kReplyGoOn, kReplyGoOn, kReplyGoOn));
        EXPECT_TRUE(WaitFor([&] { return session->screen == "next"; }));
        session->screen.clear();
    }
}

TEST_F(Download, TextThatComesBeforeTheChoiceIsAnsweredOnlyOnceWritten)
{
    for (const QByteArray opening : {"", kAnnounceDelivery}) {
        // With choices left over from an earlier download, the delivery would ask nothing and the
        // dialog expected here would not open.
        LastDownloadChoices() = {};
        RemoveFile(kFile);
        user.ExpectDialog("printDownload", [&](QDialog& dialog) {
            // The stream has been read to its end while the dialog is still open, yet no piece may
            // be acknowledged, because nothing has been written.
            EXPECT_TRUE(WaitFor([&] { return session->screen.endsWith("after"); }));
            EXPECT_THAT(session->replies, ElementsAre());
            Choose(dialog, {"toFile"});
        });
        session->screen.clear();
        // The top bit is dropped from each byte: 0xEF becomes 0x6F, the letter o, so the file
        // reads "one two".
        Run(opening + Piece("one ") + LastPiece("tw\xEF") + "after");
        EXPECT_EQ(GetFile(kFile), "one two");
        EXPECT_THAT(session->replies, ElementsAre(kReplyGoOn, kReplyGoOn));
    }
}

TEST_F(Download, ManyBlocksThatCameBeforeTheChoiceAreWrittenInSlicesWithTheEventLoopsTurnBetween)
{
    constexpr int kPieces = 300;
    QByteArrayList texts;
    QByteArray sent;
    for (int piece = 0; piece < kPieces; ++piece) {
        texts << QByteArray::number(piece) + ' ';
        sent += piece + 1 < kPieces ? Piece(texts.back()) : LastPiece(texts.back());
    }
    // whole means that all the pieces are still written and answered, and stopped that the last
    // reply is a stop. Closing the session counts as whole, since it writes out what is waiting,
    // while a lost line cuts the work short without a stop.
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        bool whole = false;
        bool stopped = false;
    } cases[] = {
        {"nothing", [] {}, true},
        {"Cancel", [] { Click(*FindWindow("printDownload"), "cancel"); }, false, true},
        {"the session's end", [&] { session->output.Close(); }, true},
        // Last, since the stream stays without a line.
        {"a lost line", [&] { session->LoseLine(); }},
    };
    for (const auto& test : cases) {
        RemoveFile(kFile);
        session->replies.clear();
        session->screen.clear();
        qsizetype answeredMeanwhile = -1;
        // Posted while the first piece is written.
        session->onReply = [&](const QByteArray&) {
            // Only the first reply posts the interruption. Later ones would post it again.
            if (session->replies.size() > 1)
                return;
            const auto meanwhile = [&] {
                answeredMeanwhile = session->replies.size();
                test.meanwhile();
            };
            // A queued call runs at the event loop's next turn and not inside the reply, so it
            // gets in only if the writer gives up control between slices.
            QMetaObject::invokeMethod(session.get(), meanwhile, Qt::QueuedConnection);
        };
        user.ExpectDialog("printDownload", [&](QDialog& dialog) {
            EXPECT_TRUE(WaitFor([&] { return session->screen.endsWith("after"); }));
            Choose(dialog, {"toFile"});
        });
        // Everything arrives at once, so all 300 pieces are waiting by the time the choice is
        // made.
        session->Receive(sent + "after");
        ASSERT_TRUE(WaitFor([&] { return user.Done() && !session->output.HasDownloadDialog(); }))
            << test.name;

        EXPECT_GE(answeredMeanwhile, 1) << test.name;
        // Had the pieces been written in one go, the posted call would have found all 300
        // answered.
        EXPECT_LT(answeredMeanwhile, kPieces) << test.name;
        // The pieces in order, each answered once it was written, and after a stop nothing more.
        const qsizetype answered = session->replies.size();
        const qsizetype goOn = session->replies.count(kReplyGoOn);
        EXPECT_EQ(answered - goOn, test.stopped ? 1 : 0) << test.name;
        EXPECT_TRUE(!test.stopped || session->replies.back() == kReplyStop) << test.name;
        if (test.whole) {
            EXPECT_EQ(answered, kPieces) << test.name;
        } else {
            EXPECT_LT(answered, kPieces) << test.name;
        }
        // The piece that is answered with a stop has been written too, so the stop counts here.
        // Ten go-on replies and one stop mean eleven pieces in the file.
        EXPECT_EQ(GetFile(kFile), texts.first(answered).join()) << test.name;
    }
}

TEST_F(Download, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    // The empty button stands for closing the question without a choice, which appends, so the old
    // text is kept in that case as well.
    const std::pair<QString, const char*> cases[] = {{"append", "old12"}, {"replace", "12"}, {"", "old12"}};
    for (const auto& [button, contents] : cases) {
        PutFile(kFile, "old");
        ExpectChoice({"toFile"});
        user.ExpectDialog("fileExists",
                          [b = button](QDialog& box) { b.isEmpty() ? box.reject() : Click(box, b); });
        Run(kOpenDownload, {Piece("1"), LastPiece("2")});
        EXPECT_EQ(GetFile(kFile), contents);
    }

    // The first try has no target and brings up the message. The second names the existing file,
    // and the answer "rename" leads back to this dialog with the cursor in the name field. Only
    // the third try is accepted.
    user.ExpectDialog("printDownload", [](QDialog& dialog) {
        Choose(dialog, {});
        Choose(dialog, {"toFile"});
        EXPECT_EQ(dialog.focusWidget(), &Child(dialog, "file"));
        Choose(dialog, {"toFile"}, "C:\\B.TXT");
    });
    user.ExpectBox("Please select one of the download options.");
    user.ExpectDialog("fileExists", [](QDialog& box) { Click(box, "rename"); });
    Run(kOpenDownload, {LastPiece("new")});
    EXPECT_EQ(GetFile(kFile), "old12");
    EXPECT_EQ(GetFile("C:\\B.TXT"), "new");
    // The name that was accepted in the end is remembered, not the one that was given up.
    EXPECT_EQ(DownloadIni().String("Download Info", "PreviousFile"), "C:\\B.TXT");
}

TEST_F(Download, GoesToBothTargetsAndThroughTheFormatter)
{
    ExpectChoice({"toFile", "toPrinter", "useKorform"});
    user.ExpectBox(QString("output file name:\n") + kFormatted);
    Run(kOpenDownload, {Piece("cover\r\n\r\nTITLE: A"), LastPiece("sh\r\n****----\r\n")});
    // The formatter drops the cover text and the marker line, puts the document's ID on top and
    // joins the title that was cut between two pieces.
    EXPECT_EQ(GetFile(kFormatted), "Document ID: C:\\KORVA\\DOWNLOAD\\A.FRM\r\n \r\nTITLE: Ash\r\n\r\n");
    ASSERT_EQ(Printouts().size(), 1);
    // The printer gets the text as it was sent, with the cover and the marker line that the
    // formatter removes.
    EXPECT_THAT(PdfPages(Printouts()[0]), ElementsAre("cover\n\nTITLE: Ash\n****----\n"));
}

TEST_F(Download, ThePrinterAloneGetsItsOwnFormatAndRawBytes)
{
    AdminIni().Write("DualColumn Listbox", {{"Text1", "PCL"}, {"Code1", "PCL5"}, {"A4Code1", "PCL5A4"}});
    // The number 1 picks the entry with Text1 and Code1, so the host is answered with PCL5 instead
    // of GENERIC.
    AdminIni().Write("Enhanced Print Drivers", "pdf", "1");
    ExpectChoice({"toPrinter"});
    // An octal escape ends after three digits, so "\0338" is an escape byte followed by the digit
    // 8. These sequences stand outside the pieces and must not get into the raw output.
    Run(kOpenDownload, {"\0338" + Piece("\033E1"), "\0330" + LastPiece("2")});
    EXPECT_EQ(session->replies.front(), "PCL5");
    ASSERT_THAT(Printouts(), ElementsAre(Has(".prn")));
    EXPECT_EQ(GetFile(ToDosPath(Printouts()[0])), "\033E12");
}

TEST_F(Download, CancelStopsTheHostAtItsNextPieceAndSkipsTheFormatter)
{
    user.ExpectDialog("printDownload", [](QDialog& dialog) { Click(dialog, "cancel"); });
    Run(kOpenDownload);
    // A cancel before any text is the whole answer: no format is named first.
    EXPECT_THAT(session->replies, ElementsAre(kReplyStop));

    // The cancel comes while the first piece is being acknowledged. The second piece is still
    // written and then answered with a stop, and the third is never asked for.
    session->onReply = [](const QByteArray& reply) {
        if (reply == kReplyGoOn)
            Click(*FindWindow("printDownload"), "cancel");
    };
    ExpectChoice({"toFile", "useKorform"});
    user.ExpectBox("left blank");
    Run(kOpenDownload, {Piece("A: 1"), Piece("2"), LastPiece("3")});
    EXPECT_THAT(session->replies, ElementsAre("GENERIC", kReplyGoOn, kReplyStop));
    EXPECT_EQ(GetFile(kFile), "A: 12");
    EXPECT_FALSE(ReadFile(kFormatted));
}

TEST_F(Download, AFullDiskAsksAndThenLosesAndRepeatsNothing)
{
    const QByteArray first(3000, 'a');
    const QByteArray second(3000, 'b');
    // The first 3000 bytes fit below 5000, but the second piece would bring the file to 6000.
    std::optional<FullDisk> full(5000);
    ExpectChoice({"toFile"});
    // No means trying again. The disk is still full, so the question returns, and the second time
    // space is made before the answer.
    user.ExpectBox(QString("problem writing to file:\n") + kFile, QMessageBox::No);
    user.ExpectDialog("", [&](QDialog& box) {
        // The second piece must not be acknowledged while it is not completely on the disk.
        EXPECT_THAT(session->replies, ElementsAre("GENERIC", kReplyGoOn));
        full.reset();
        static_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
    });
    Run(kOpenDownload, {Piece(first), LastPiece(second)});
    EXPECT_TRUE(GetFile(kFile) == first + second);

    // Giving up on the very first piece ends the dialog too, though the host sends no end.
    full.emplace(7000);
    // The delivery would append 3000 bytes to the 6000 already there and pass the limit of 7000.
    // Yes gives up.
    user.ExpectBox("problem writing to file", QMessageBox::Yes);
    Run(kAnnounceDelivery + Piece(first));
    EXPECT_THAT(session->replies, ElementsAre(kReplyStop));
    // The part of the piece that still fitted has been taken back, so the file is as it was before
    // the delivery.
    EXPECT_TRUE(GetFile(kFile) == first + second);
}

TEST_F(Download, ADeliveryIsAppendedToTheLastFileThatWasAccepted)
{
    ExpectChoice({"toFile"}, "C:\\DIR\\A.TXT");
    user.ExpectBox("Do you wish to create this path?", QMessageBox::Yes);
    Run(kOpenDownload, {LastPiece("1")});

    PutFile(kFile, "precious");
    // The existing file is named but turned down with "rename", and then the dialog is cancelled.
    // It was never accepted, so the next delivery must not go there.
    user.ExpectDialog("printDownload", [](QDialog& dialog) {
        Choose(dialog, {"toFile"});
        Click(dialog, "cancel");
    });
    user.ExpectDialog("fileExists", [](QDialog& box) { Click(box, "rename"); });
    Run(kOpenDownload);

    // A delivery asks nothing and goes on in the file of the first download, which grows from 1 to
    // 123.
    Run(kAnnounceDelivery + Piece("2"), {LastPiece("3")});
    EXPECT_EQ(GetFile("C:\\DIR\\A.TXT"), "123");
    EXPECT_EQ(GetFile(kFile), "precious");

    // With the directory gone the path has to be asked for again. Refusing it leads to a second
    // question, where Yes gives up the delivery and stops the host.
    QDir(ToNativePath("C:\\DIR")).removeRecursively();
    user.ExpectBox("Do you wish to create this path?", QMessageBox::No);
    user.ExpectBox("problem continuing the download", QMessageBox::Yes);
    Run(kAnnounceDelivery + Piece("4"));
    EXPECT_THAT(session->replies, ElementsAre(kReplyStop));
}

TEST_F(Download, ADdeJobReplacesItsFileWithoutAWindow)
{
    PutFile(kFile, "old");
    // Stays in force for all three jobs below, so the absence of the window is checked at each
    // reply.
    session->onReply = [](const QByteArray&) { EXPECT_EQ(FindWindow("printDownload"), nullptr); };
    session->job = {.File = true, .Korform = true, .szFileOuput = kFile, .szKorformOuput = kFormatted};
    Run(kOpenDownload, {Piece("A: 1"), LastPiece("2")});
    EXPECT_EQ(GetFile(kFile), "A: 12");
    EXPECT_THAT(GetFile(kFormatted), Has("A: 12"));

    // A path that cannot be opened stops the host at once, where a download by hand would ask
    // about creating it.
    session->job = {.File = true, .szFileOuput = "C:\\NO\\A.TXT"};
    Run(kOpenDownload);
    EXPECT_THAT(session->replies, ElementsAre(kReplyStop));

    // A job that is already cancelled still answers the opening with its format. The stop comes
    // with the first piece.
    session->job = {.File = true, .cancelled = true, .szFileOuput = kFile};
    Run(kOpenDownload, {Piece("1"), LastPiece("2")});
    EXPECT_THAT(session->replies, ElementsAre("GENERIC", kReplyStop));
}

TEST_F(Download, TheSessionMayGoWhileAQuestionIsOpen)
{
    PutFile(kFile, "old");
    ExpectChoice({"toFile"});
    // Closing must not answer the host, since nothing was accepted. The session is then destroyed
    // while its own call is still waiting for this question.
    user.ExpectDialog("fileExists", [&](QDialog&) {
        session->output.Close();
        EXPECT_THAT(session->replies, ElementsAre());
        session.reset();
    });
    // Called directly because Run would go on reading the session's replies after the session has
    // gone.
    session->output.OnPrintText({"text"});
    EXPECT_EQ(GetFile(kFile), "old");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Download, TheDialogObeysItsRulesAndTheAdministrator)
{
    QWidget mainWindow;
    SetMainWindow(&mainWindow);
    mainWindow.show();
    DownloadIni().Write("Download Info",
                        {{"Korform", "1"}, {"DefaultToUspPath", "0"}, {"PreviousFile", "P.TXT"}});
    // The administrator's list turns off the browse button of the file and the settings button of
    // Korform, whatever the boxes say.
    Profile(Paths().optionsOff).Write("DNLDPRT", {{"0", "DNLD_BROWSE_BTN"}, {"1", "DNLD_KORFORM_BTN"}});

    user.ExpectDialog("printDownload", [&](QDialog& dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "file").text(), "P.TXT");
        Click(dialog, "korformOutputBrowse");
        // The name picked in the file dialog is shown in capitals.
        EXPECT_EQ(Child<QLineEdit>(dialog, "korformOutput").text(), "C:\\KORVA\\OUT.FRM");

        // Korform works on the downloaded file, so clearing the file box clears its box too and
        // disables both names.
        Click(dialog, "toFile");
        EXPECT_FALSE(Child<QCheckBox>(dialog, "useKorform").isChecked());
        EXPECT_FALSE(Child(dialog, "file").isEnabled() || Child(dialog, "korformOutput").isEnabled());
        Click(dialog, "toFile");
        Click(dialog, "useKorform");
        // Both boxes are on again, yet these two buttons stay off because of the administrator's
        // list.
        EXPECT_FALSE(Child(dialog, "fileBrowse").isEnabled() || Child(dialog, "korformSettings").isEnabled());

        // A second print request during an open dialog is stopped at once and leaves the first one
        // alone.
        session->output.OnPrintText({"second"});
        EXPECT_THAT(session->replies, ElementsAre(kReplyStop));

        // The main window goes away with the minimized dialog and has to be back once the download
        // ends.
        dialog.showMinimized();
        EXPECT_FALSE(mainWindow.isVisible());
        dialog.reject();
    });
    // Used by the browse button inside the handler above, so it has to be registered before Run
    // opens the dialog.
    user.ExpectFileDialog("C:\\KORVA\\out.frm");
    Run(kOpenDownload);
    EXPECT_TRUE(mainWindow.isVisible());
}

} // namespace korva::test
