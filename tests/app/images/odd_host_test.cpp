// Images from a host that sends what the practice host never does.
#include "platform/pump.h"
#include "tests/app/host_fakes/host_bytes.h"
#include "tests/app/images/image_testing.h"
#include "tests/sandbox/full_disk.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QProgressBar>

namespace korva::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two escape pairs that Finish sends as the close of a retrieval. The octal escape takes at most
// three digits, so the letters H and U stay characters of their own.
const QByteArray kEnd = "\033H\033U";

// QImage opens the closed buffer for writing by itself. A mono row of 300 pixels takes 40 bytes
// with its padding, so 200 rows and 62 bytes of headers and colours come to 8062 bytes.
QByteArray Bmp()
{
    QBuffer file;
    Picture().save(&file, "BMP");
    return file.data();
}

// The tags announce the true size of Bmp(), so a test that puts other data in its place must keep
// that length. Both replacements act on each match in the tags, and with the default patent the
// second changes nothing.
QByteArray BmpTags(int page = 1, int pages = 3, const char* patent = "P1")
{
    return ImageTags(Bmp().size(), page, pages).replace("ZEVI", "BMP").replace("P1", patent);
}

// Plays the host byte by byte against a client that is signed on. A complete image goes through
// SendImage; SendHalfAnImage leaves the retrieval open, so that a test can act in the middle of it
// and then end it with Finish, a dropped line or a closed window.
class OddHost : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(client.SignOn() &&
                    client.Show(host, Screen("Text", {"120000000", "2E230CF04008", "41", "52"})));
    }

    // Waiting for the reply keeps the frames in step with the client. A failed assertion leaves
    // only this method, and the test goes on.
    void Send(const QByteArray& frame, const char* reply = kReplyGoOn)
    {
        host.Send(frame);
        ASSERT_EQ(host.NextCommand(), reply);
    }

    void SendImage(const QByteArray& tagsAndData)
    {
        Send("\033L\033I" + DataFrame(tagsAndData));
        Finish();
    }

    // No reply is awaited here, so the end shows in the state of the client: not busy, and no
    // retrieval dialog. By then the temporary file must have been moved or deleted, whether or not
    // the image was good.
    void Finish()
    {
        host.Send(kEnd);
        ASSERT_TRUE(WaitFor([] { return !Status().busy && !FindWindow("retrieveImages"); }));
        EXPECT_THAT(FilesUnder(Paths().tempImageDirectory), IsEmpty());
    }

    // Page 2 is announced with all its 8062 bytes, but only 4031 follow and no end is sent. The
    // title is replaced together with its tag, so the same word elsewhere stays as it is.
    void SendHalfAnImage(const QByteArray& title = "Sheet")
    {
        const QByteArray tags = BmpTags(2).replace("<TITLE_BAR>Sheet", "<TITLE_BAR>" + title);
        Send("\033L\033I" + DataFrame(tags + Bmp().first(Bmp().size() / 2)));
    }

    // The host is declared first and so destroyed last, after the client that talks to it.
    ScriptedHost host;
    Client client;
    User user;
};

TEST_F(OddHost, BadNumbersAndBadFilesLeaveTheSessionUsable)
{
    // A page above the count, a page below 1, and a good page with a count that is itself out of
    // range.
    for (const auto& [page, pages] : {std::pair{4, 3}, {0, 3}, {1, 2'000'000'000}}) {
        user.ExpectBox("invalid page number");
        SendImage(BmpTags(page, pages) + Bmp());
    }
    EXPECT_EQ(ImageWindows(client), "");

    // As long as the tags promise, so the transfer completes and it is the decoding that fails.
    SendImage(BmpTags() + QByteArray(Bmp().size(), 'x'));
    EXPECT_THAT(MessageLines(), Has("File is corrupt or not a valid image file: \"Sheet\""));
    QWidget& window = Child(client.Frame(), "image1");
    EXPECT_TRUE(window.isMinimized());
    // Restoring the window tries the file again, and the failure minimizes it once more, though
    // not at once.
    window.showNormal();
    EXPECT_TRUE(WaitFor([&] { return window.isMinimized(); }));

    // An image that cannot be shown counts as not held.
    Send("\033L\033I" + CodeFrame(106), kReplySendImage);
    // The second copy of page 1 goes to the window that is already there, which now opens at the
    // size of the picture.
    SendImage(BmpTags() + Bmp());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(window.contentsRect().size(), Picture().size());
}

TEST_F(OddHost, EachDocumentLooksAgainWhetherToLogItsImages)
{
    const QByteArray corrupt(Bmp().size(), 'x');
    SendImage(BmpTags() + corrupt);
    // Written in the middle of a document: page 2 of P1 still leaves the log empty, and only the
    // first page of P2 takes notice of the setting.
    AdminIni().Write("Image Settings", "ImageDebug", "1");
    SendImage(BmpTags(2) + corrupt);
    EXPECT_EQ(GetFile("C:\\KOR40.ERR"), "");
    SendImage(BmpTags(1, 3, "P2") + corrupt);
    EXPECT_THAT(GetFile("C:\\KOR40.ERR"), Has("DecompressIt failed"));
}

TEST_F(OddHost, AnotherPatentHasTheImagesOfTheFirstKept)
{
    SendImage(BmpTags() + Bmp());
    // The change of patent closes the window of P1 and saves its image; closing the session does
    // the same for P2. Hence two directories and two messages.
    SendImage(BmpTags(2, 3, "P2") + Bmp());
    EXPECT_EQ(ImageWindows(client), "image2");
    client.Session().CloseSession();
    ASSERT_THAT(ImageFiles(), ElementsAre("Dir001/IMAGE001.TIF", "Dir002/IMAGE002.TIF"));
    for (const QString& file : FilesUnder(Paths().imagesDirectory))
        EXPECT_EQ(Identify(file), "TIFF 300x200");
    EXPECT_EQ(MessageLines().count("automatically saved"), 2);
}

TEST_F(OddHost, AnImageWithABadNumberStillOpensItsDocument)
{
    SendImage(BmpTags() + Bmp());
    user.ExpectBox("invalid page number");
    // Page 4 of 3 is refused, yet its tags have already made P2 the current document: P1 is closed
    // and saved, and the commands run to image 3, the count of P2.
    SendImage(BmpTags(4, 3, "P2") + Bmp());
    EXPECT_EQ(ImageWindows(client), "");
    EXPECT_THAT(ImageFiles(), ElementsAre("Dir001/IMAGE001.TIF"));
    EXPECT_TRUE(client.IsEnabled(Command::GoToImage3));
    EXPECT_FALSE(client.IsEnabled(Command::GoToImage4));
}

TEST_F(OddHost, AFullDiskKeepsTheCopyThatIsHeld)
{
    SendImage(BmpTags() + Bmp());
    PutFile("C:\\NEW", QByteArray(Bmp().size(), 'x'));
    {
        // The inner block ends the full disk before the messages and files are looked at.
        const FullDisk full(1000);
        EXPECT_FALSE(client.Frame().Stream().SessionWindow()->DisplayNewImage(
            "C:\\NEW", {"P1", "1", "3", "Sheet", "1", "BMP"}));
    }
    EXPECT_THAT(MessageLines(), Has("A file error has occurred"));
    ASSERT_THAT(ImageFiles(), ElementsAre("Dir001/IMAGE001.TIF"));
    // The held copy is still the BMP that came, although its name ends in TIF. The conversion
    // comes later, as the session's images are saved.
    EXPECT_EQ(Identify(FilesUnder(Paths().imagesDirectory)[0]), "BMP3 300x200");
}

TEST_F(OddHost, AnEmptyCopyOfAHeldImageLeavesItsFileAsItWas)
{
    SendImage(BmpTags() + Bmp());
    PutFile("C:\\NEW", {});
    // An empty file counts as success: the title is taken from the new tags, while the picture and
    // its type stay those of the held file.
    EXPECT_TRUE(client.Frame().Stream().SessionWindow()->DisplayNewImage(
        "C:\\NEW", {"P1", "1", "3", "Sheet again", "0", "ZEVI"}));
    ASSERT_THAT(ImageFiles(), ElementsAre("Dir001/IMAGE001.TIF"));
    EXPECT_EQ(Identify(FilesUnder(Paths().imagesDirectory)[0]), "BMP3 300x200");
    const QWidget& window = Child(client.Frame(), "image1");
    EXPECT_EQ(window.windowTitle(), "Sheet again");
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(OddHost, TheRetrievalDialogFollowsItsCommandsInAnyOrder)
{
    using enum Command;
    // An end without a start and a second start before the end must leave no dialog behind.
    for (const Command command :
         {RetrieveImagesEnd, RetrieveImagesStart, RetrieveImagesStart, RetrieveImagesEnd})
        PostCommand(client.Frame(), command);
    PumpPending();
    EXPECT_FALSE(FindWindow("retrieveImages"));

    const QString title = "Sheet 2 of 3: Reversing turbine for tidal currents, with its hub in section";
    SendHalfAnImage(title.toLatin1());
    QWidget* dialog = FindWindow("retrieveImages");
    ASSERT_TRUE(dialog);
    // 4031 of 8062 bytes are half, and 8062 / 1024 = 7.87 is cut to 7.
    EXPECT_EQ(Child<QProgressBar>(*dialog, "gauge").text(), "50 % of 7K");
    // Wide enough that the window manager need not shorten the title.
    QFont bold = dialog->font();
    bold.setBold(true);
    EXPECT_EQ(dialog->windowTitle(), title);
    EXPECT_GT(dialog->width(), QFontMetrics(bold).horizontalAdvance(title));
    // The main window hides along with the minimized dialog and must come back when the retrieval
    // ends.
    dialog->showMinimized();
    EXPECT_TRUE(client.Frame().isHidden());
    Send(kFrameSeparator + CodeFrame(104));
    user.ExpectBox("not available");
    Finish();
    EXPECT_TRUE(client.Frame().isVisible());
    EXPECT_TRUE(WaitFor([&] { return user.Done(); }));
}

TEST_F(OddHost, ADroppedLineDuringARetrievalStillOffersToSave)
{
    SendImage(BmpTags() + Bmp());
    SendHalfAnImage();
    user.ExpectBox("");
    user.ExpectBox("save any of these images", QMessageBox::Yes);
    // The cancel button brings the question about canceling. After the Yes this dialog is still
    // open, so the click on ok leads on to saveImagesAs.
    user.ExpectDialog("saveImages", Clicking({"cancel", "ok"}));
    user.ExpectBox("Canceling this save dialog box", QMessageBox::Yes);
    user.ExpectDialog("saveImagesAs", Clicking({"ok"}));
    host.DropLine();
    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_FALSE(FindWindow("retrieveImages"));
    // Only the complete first image is saved; the half of the second is thrown away.
    EXPECT_THAT(ImageFiles(), ElementsAre("Dir001/IMAGE001.TIF"));
    EXPECT_THAT(FilesUnder(Paths().tempImageDirectory), IsEmpty());
}

TEST_F(OddHost, ASignOnWaitsForTheLastSessionsQuestionAboutItsImages)
{
    UserIni().WriteInt(kUserSettings, "Signoff Close", 1);
    SendImage(BmpTags() + Bmp());
    user.ExpectBox("Do you want to exit now", QMessageBox::Yes);
    // Runs while the question about saving is open, inside the call of close() below. The line
    // drops and a sign-on is asked for, but no new session window may appear until the question
    // has been answered.
    user.ExpectDialog("", [&](QDialog& question) {
        host.DropLine();
        EXPECT_TRUE(WaitFor([] { return !Status().online && !Status().busy; }));
        // Only another program can ask for it while the question is open.
        client.Do(Command::SignOn);
        EXPECT_FALSE(client.Frame().SessionWindow());
        EXPECT_TRUE(client.Frame().isVisible());
        static_cast<QMessageBox&>(question).button(QMessageBox::No)->click();
    });
    user.ExpectBox("problem with your phone line");
    client.Session().close();
    ASSERT_TRUE(WaitFor([] { return Status().online; }));
    EXPECT_TRUE(client.Show(host, Screen("Hello")));
    // One call from SetUp and one from the sign-on that waited.
    EXPECT_EQ(host.Calls(), 2);
}

TEST_F(OddHost, OnlyTheUserChangesWhetherTheSessionOpensMaximized)
{
    SendImage(BmpTags() + Bmp());
    // The arrival of an image has taken the session out of its maximized state. That must not
    // reach the settings, which still say 1 after the host hangs up; showNormal() by the user
    // does, and gives 0.
    ASSERT_FALSE(client.Session().isMaximized());
    user.ExpectBox("save any of these images", QMessageBox::No);
    host.Send("\033D");
    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_EQ(SessionIni().String(kSessionSettings, "Maximized"), "1");

    ASSERT_TRUE(client.SignOn());
    client.Session().showNormal();
    client.Session().CloseSession();
    EXPECT_EQ(SessionIni().String(kSessionSettings, "Maximized"), "0");
}

TEST_F(OddHost, ClosingTheWindowDuringARetrievalStartsTheRunThatWaits)
{
    SendImage(BmpTags() + Bmp());
    user.ExpectDialog("saveImages", Clicking({"range", "ok"}));
    client.Do(Command::SaveImages);
    // Image 1 is held, so the run asks for 2 and 3 only and waits for them.
    EXPECT_EQ(host.NextCommand(), ".gi2;.gi3");
    SendHalfAnImage();

    user.ExpectBox("Do you want to exit now", QMessageBox::Yes);
    user.ExpectDialog("saveImagesAs", Clicking({"ok"}));
    // Image 2 is half here and image 3 will never come. The close ends the wait, and the run goes
    // on to saveImagesAs with what is held.
    client.Session().close();
    ASSERT_TRUE(client.WaitForOffline());
    EXPECT_FALSE(FindWindow("retrieveImages"));
    EXPECT_THAT(MessageLines(), Has("saved by user"));
    EXPECT_THAT(FilesUnder(Paths().tempImageDirectory), IsEmpty());
}

} // namespace
} // namespace korva::test
