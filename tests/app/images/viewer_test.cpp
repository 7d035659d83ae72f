// The saved-images viewer, and through it the image window and the full-screen view.
#include "app/images/image_canvas.h"
#include "app/support/path_names.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "tests/app/images/image_testing.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace korva::test {
namespace {

using enum Command;

// Works offline: pictures are written to disk and opened through the browser dialog. The scripted
// host is there to show whether a sign-on called it.
class Viewer : public testing::Test {
protected:
    static QString PathOf(int number) { return Format("C:\\PICS\\P%d.BMP", number); }

    // Sends the command each time, so it serves whether or not the dialog is already open. The
    // reference lasts only until a file has been opened, which closes the dialog.
    QWidget& Browser()
    {
        client.Do(OpenSavedImages);
        return *FindWindow("openSavedImages");
    }

    // A name that opens no image leaves the dialog open; a pattern or a directory changes what it
    // lists.
    void Type(const QString& name)
    {
        QWidget& browser = Browser();
        Child<QLineEdit>(browser, "name").setText(name);
        Click(browser, "ok");
        PumpPending();
    }

    // Each has its number for the red of its mark.
    void Open(int count)
    {
        for (int number = 1; number <= count; ++number)
            PutPicture(PathOf(number), Picture(QImage::Format_RGB32, QColor(number, 0, 0)));
        // The question mark stands for one character, so this finds up to nine files, whatever
        // their case.
        Type("c:\\pics\\p?.bmp");
        QWidget& browser = *FindWindow("openSavedImages");
        Click(browser, "selectAll");
        Click(browser, "ok");
        PumpPending();
    }

    ScriptedHost host;
    Client client;
    User user;
};

TEST_F(Viewer, OpensEachGoodFileOnceAndClosesForSignOn)
{
    Open(2);
    EXPECT_FALSE(FindWindow("openSavedImages"));
    EXPECT_EQ(client.PaneText(Pane::Message), "Viewing Saved Images");
    PutFile("C:\\PICS\\BAD.BMP", "BM nothing");
    // The last name leads back to P1.BMP by another path. It must be recognized as open, and its
    // window becomes the active one.
    for (const char* name : {"bad.bmp", "missing.bmp", "nowhere\\p1.bmp", "..\\pics\\p1.bmp"})
        Type(name);
    EXPECT_THAT(MessageLines(), testing::AllOf(Has("not a valid image"), Has("P1.BMP\" is already opened")));
    EXPECT_EQ(ActiveWindow(client), "image1");
    Type(PutPicture("C:\\OTHER.BMP"));
    // The names that failed used up no number.
    EXPECT_EQ(Child(client.Frame(), "image3").windowTitle(), "<3> - C:\\OTHER.BMP");
    EXPECT_TRUE(client.IsEnabled(GoToImage3) && !client.IsEnabled(GoToImage4) && !client.IsEnabled(GoToText));

    // The third image is the last, so this stays there and the step back arrives at the second.
    client.Do(NextImage);
    client.Do(PreviousImage);
    EXPECT_EQ(ActiveWindow(client), "image2");
    user.ExpectDialog("goToImage", Clicking({"back", "ok"}));
    user.ExpectBox("Invalid image number");
    client.Do(GoToImage);

    // Cancel gives up the sign-on before the host is called, and the images stay open.
    user.ExpectBox("close all of the images", QMessageBox::Cancel);
    client.Do(SignOn);
    EXPECT_EQ(ImageWindows(client), "image1 image2 image3");
    EXPECT_EQ(host.Calls(), 0);
    user.ExpectBox("close all of the images", QMessageBox::Ok);
    EXPECT_TRUE(client.SignOn());
    EXPECT_EQ(ImageWindows(client), "");
    // Closing the images must not delete the user's own files.
    EXPECT_TRUE(FileExists(PathOf(1)));
}

TEST_F(Viewer, ShowsTheDirectoryWithoutItsBackslashAndALongOneByItsEnd)
{
    const QString deep = "C:\\PICS\\" + QString(40, 'A') + "\\" + QString(40, 'B') + "\\" + QString(40, 'C');
    // An empty file is enough to create the directories above it.
    PutFile(deep + "\\P.BMP", "");
    // Can be kept, since none of the names typed below closes the dialog.
    const auto& label = Child<QLabel>(Browser(), "directory");
    Type("C:\\PICS\\");
    EXPECT_EQ(label.text(), "C:\\PICS");
    Type("c:\\");
    // A root keeps its backslash.
    EXPECT_EQ(label.text(), "C:\\");
    Type(deep);
    // What follows the three dots must be the very end of the path.
    EXPECT_TRUE(label.text().startsWith("...") && deep.endsWith(label.text().mid(3)));
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
}

TEST_F(Viewer, OpensAndSavesUnderANameThatHasNoUpperCase)
{
    // The upper case of this letter is two letters, SS, so a name changed to upper case would
    // differ in length and miss the directory.
    Paths().imagesDirectory = "C:\\Stra\u00DFe\\";
    Type(PutPicture(Paths().imagesDirectory + "a.bmp"));
    ASSERT_EQ(ImageWindows(client), "image1");
    user.ExpectDialog("saveImages", Clicking({"ok"}));
    user.ExpectDialog("saveImagesAs", Clicking({"ok"}));
    client.Do(SaveImages);
    // The picture that was opened and the copy that was saved beside it.
    EXPECT_THAT(FilesUnder(Paths().imagesDirectory), testing::SizeIs(2));
}

TEST_F(Viewer, ReportsAFileThatHasGoneSinceItWasListed)
{
    PutPicture(PathOf(1));
    Type("c:\\pics\\*.bmp");
    // The list still shows the name, so the failure comes only when the file is loaded.
    RemoveFile(PathOf(1));
    Clicking({"selectAll", "ok"})(static_cast<QDialog&>(*FindWindow("openSavedImages")));
    EXPECT_EQ(MessageLines(), "Error while loading C:\\PICS\\P1.BMP.");
    EXPECT_FALSE(client.IsEnabled(GoToImage1));
}

TEST_F(Viewer, NeverSavesOneImageOverAnother)
{
    Open(2);
    user.ExpectDialog("saveImages", Clicking({"ok"}));
    user.ExpectDialog("saveImagesAs", Clicking({"selectAll", "change", "cancel"}));
    user.ExpectDialog("imageFileProperties", [](QDialog& dialog) {
        auto& directories = Child<QListWidget>(dialog, "directories");
        // Up to the root and down again. Each double click fills the list anew, so the item is
        // looked up each time.
        for (const char* name : {"..", "..", "..", "..", "PICS"})
            emit directories.itemDoubleClicked(directories.findItems(name, Qt::MatchExactly).at(0));
        Child<QComboBox>(dialog, "type").setCurrentText("BMP");
        // With the type this gives C:\PICS\P1.BMP, the file of the first image, despite the
        // difference in case.
        Child<QLineEdit>(dialog, "name").setText("p1");
        Click(dialog, "ok");
    });
    user.ExpectBox("already exists");
    // After the refusal the name is asked for again. Canceling leads back through saveImagesAs to
    // saveImages, where the test cancels too.
    user.ExpectDialog("imageFileProperties", Clicking({"cancel"}));
    user.ExpectDialog("saveImages", Clicking({"cancel"}));
    client.Do(SaveImages);
    EXPECT_TRUE(QDir(ToNativePath(Paths().imagesDirectory)).isEmpty());
}

TEST_F(Viewer, AWindowZoomsScrollsSelectsAndComesBackAsItWas)
{
    Open(1);
    // Becomes null when the window is deleted, which the wait after close() relies on.
    QPointer window = &Child(client.Frame(), "image1");
    auto& canvas = Child<ImageCanvas>(*window, "canvas");
    EXPECT_EQ(canvas.viewport()->size(), Picture().size());
    // A larger window does not enlarge the picture or the canvas around it.
    window->resize(window->size() * 2);
    EXPECT_EQ(canvas.viewport()->size(), Picture().size());

    // The drag runs from corner to corner of the mark, 35 to 85 and 20 to 50, so the copy is 50 by
    // 30.
    QTest::mousePress(canvas.viewport(), Qt::LeftButton, {}, {35, 20});
    QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, {}, {85, 50});
    EXPECT_TRUE(client.IsEnabled(EnlargeSelection));
    client.Do(Copy);
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(50, 30));
    client.Do(EnlargeSelection);
    EXPECT_FALSE(client.IsEnabled(EnlargeSelection));
    EXPECT_TRUE(Child<QAction>(client.Frame(), "Change Image Size").isChecked());
    // The enlarged selection fills the view, so its middle has the colour of the mark, with red 1
    // for image 1.
    EXPECT_EQ(canvas.viewport()->grab().toImage().pixelColor(canvas.viewport()->rect().center()),
              QColor(1, 0, 0));

    const int top = canvas.verticalScrollBar()->value();
    QTest::keyClick(&canvas, Qt::Key_Home);
    QTest::keyClick(&canvas, Qt::Key_PageDown);
    // One page down is one height of the view from where it stood before Home.
    EXPECT_EQ(canvas.verticalScrollBar()->value(), top + canvas.viewport()->height());
    const int left = canvas.horizontalScrollBar()->value();
    // The left edge moves out by 40 and the scroll position falls by 40, so the picture stays
    // still on the screen.
    window->setGeometry(window->geometry().adjusted(-40, 0, 0, 0));
    EXPECT_EQ(canvas.horizontalScrollBar()->value(), left - 40);

    user.ExpectDialog("imageSize", [](QDialog& dialog) {
        // Just below the lower limit and on it. At 5 percent the image cannot be reduced further,
        // as the next command shows.
        for (const char* percent : {"4", "5"}) {
            Child<QLineEdit>(dialog, "percent").setText(percent);
            Click(dialog, "ok");
        }
    });
    user.ExpectBox("range of 5 to 20000");
    client.Do(ZoomOther);
    user.ExpectBox("Zoom limit reached");
    client.Do(Reduce);

    client.Do(Restore);
    client.Do(Rotate90);
    client.Do(FitWindowToImage);
    // A quarter turn makes 300 by 200 into 200 by 300.
    EXPECT_EQ(canvas.viewport()->size(), Picture().size().transposed());
    const QImage shown = window->grab(window->contentsRect()).toImage();
    const QRect place = window->geometry();
    window->showMinimized();
    EXPECT_FALSE(client.IsEnabled(Enlarge));
    client.Do(GoToImage1);
    EXPECT_TRUE(client.IsEnabled(Enlarge));
    window->close();
    ASSERT_TRUE(WaitFor([&] { return !window; }));
    EXPECT_FALSE(client.IsEnabled(Enlarge));
    client.Do(GoToImage1);
    window = &Child(client.Frame(), "image1");
    EXPECT_EQ(window->geometry(), place);
    // Reopened by its command, the window has its place, rotation and size of image again, dot for
    // dot.
    EXPECT_EQ(window->grab(window->contentsRect()).toImage(), shown);
}

TEST_F(Viewer, TheFullScreenPagesRoundWithFivePagesInHand)
{
    Open(1);
    client.Do(ViewFullScreen);
    // Set up before the key, because the box opens while the key is handled.
    user.ExpectBox("Only Image on Desktop");
    QTest::keyClick(FindWindow("fullScreen"), Qt::Key_PageDown);
    QTest::keyClick(FindWindow("fullScreen"), Qt::Key_Escape);
    user.ExpectBox("close all of the images");
    Click(Browser(), "closeAll");
    EXPECT_EQ(client.PaneText(Pane::Message), "Offline");

    Open(7);
    // The full screen must page through images that have no window as well.
    for (int number = 1; number < 7; ++number)
        Child(client.Frame(), Format("image%d", number)).close();
    ASSERT_TRUE(WaitFor([&] { return ImageWindows(client) == "image7"; }));
    client.Do(ViewFullScreen);
    QWidget* view = FindWindow("fullScreen");
    const auto turn = [&](Qt::Key key) {
        QTest::keyClick(view, key);
        // The mark lies from 35 to 85 across and 20 to 50 down in a picture 300 wide. A fifth of
        // the width is 60 and a ninth is 33, inside the mark, whose red is the number of the
        // image.
        return view->grab().toImage().pixelColor(view->width() / 5, view->width() / 9).red();
    };
    // The first step to the right goes round from 7 to 1. Each file is deleted once it has been
    // shown.
    for (int number = 1; number < 7; ++number) {
        EXPECT_EQ(turn(Qt::Key_Right), number);
        RemoveFile(PathOf(number));
    }
    // From 6 back to 2 the pages come from memory, since their files are gone: five pages with the
    // current one.
    for (int number = 5; number > 1; --number)
        EXPECT_EQ(turn(Qt::Key_Left), number);
    user.ExpectBox("Unable to Decompress Image");
    // Image 1 is no longer held and cannot be read again, so the view closes after the box.
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(FindWindow("fullScreen"));

    user.ExpectDialog("goToImage", [](QDialog& dialog) {
        // Paging in the full screen has not changed the active image.
        EXPECT_EQ(Child<QLineEdit>(dialog, "goToNumber").text(), "7");
        Click(dialog, "cancel");
    });
    client.Do(GoToImage);
}

} // namespace
} // namespace korva::test
