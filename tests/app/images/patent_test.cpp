// A subscriber's way through the drawing sheets of the practice host's patent.
#include "platform/pump.h"
#include "tests/app/images/image_testing.h"
#include "tests/sandbox/printouts.h"
#include "tests/tools/practice_host_fixture/practice_host.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace korva::test {
namespace {

using enum Command;
using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Counts the retrieval dialogs, and lets a test act when a named window opens.
class WindowWatch : public QObject {
public:
    // A filter on the application sees the events of the other objects too, so dialogs are noticed
    // without the client's help.
    WindowWatch() { qApp->installEventFilter(this); }

    // At the first pass of the event loop after that.
    void When(const QString& name, std::function<void(QDialog&)> action)
    {
        // A second action for the same name replaces the first.
        actions_[name] = std::move(action);
    }

    // Counts Show events, so a dialog that is shown again counts again.
    int retrievals = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs for each event, so the cast is tried only on a Show; it gives null for
        // anything but a dialog.
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (!dialog)
            return false;
        retrievals += dialog->objectName() == "retrieveImages";
        // Taking the action out makes it run once, and a name without one yields an empty
        // function. The call is queued so that the dialog finishes opening first, and it is
        // dropped if the dialog is destroyed before its turn.
        if (const auto action = actions_.take(dialog->objectName()))
            QMetaObject::invokeMethod(
                dialog, [=] { action(*dialog); }, Qt::QueuedConnection);
        // The dialog must still receive its own Show event.
        return false;
    }

    QHash<QString, std::function<void(QDialog&)>> actions_;
};

// Of each image in the PDF, as it lies on its page.
QStringList DotsPerInch(const QString& pdf)
{
    // Counted from 0 in the list of pdfimages, where the horizontal resolution follows the object
    // and its ID.
    constexpr int kHorizontalColumn = 12;
    QStringList resolutions;
    // The first two lines are the heading and the rule below it. The output ends in a line break,
    // which leaves an empty last line to skip.
    for (const QString& line : QString(test::Run("pdfimages", {"-list", pdf}).output).split('\n').mid(2)) {
        if (!line.isEmpty())
            resolutions << line.simplified().section(' ', kHorizontalColumn, kHorizontalColumn);
    }
    return resolutions;
}

// Signs on to the practice host and goes to the patent's text. Do and Enter return only when any
// retrieval they started is over; a test that must act or wait otherwise calls client.Do itself.
class Patent : public testing::Test {
protected:
    void SetUp() override
    {
        // Each step waits for its screen before the next one types, and the first failure skips
        // the rest.
        ASSERT_TRUE(client.SignOn() && client.WaitForScreen("identification number") &&
                    client.Enter("me", "client or matter") &&
                    client.Enter("acme;patent;util;tidal", "DRAWINGS"));
    }

    bool Settle()
    {
        // A command may still be waiting in the queue. Without this pass the client could look
        // idle before it has begun.
        PumpPending();
        return WaitFor([] { return !Status().busy && !FindWindow("retrieveImages"); });
    }

    void Do(Command command)
    {
        client.Do(command);
        ASSERT_TRUE(Settle());
    }

    void Enter(const QString& text)
    {
        // An image window may be the active one, and the text must go to the session's text
        // window.
        client.Do(GoToText);
        client.Type(text);
        client.Press(Qt::Key_Return);
        ASSERT_TRUE(Settle());
    }

    // As the user closes it, and declines to save.
    void CloseSession()
    {
        // Both answers are set up first, because close() asks its questions before it returns.
        user.ExpectBox("Do you want to exit now", QMessageBox::Yes);
        user.ExpectBox("save any of these images", QMessageBox::No);
        client.Session().close();
        EXPECT_TRUE(client.WaitForOffline());
    }

    // The host outlives the client that is connected to it, and the watch, declared last, goes
    // first.
    PracticeHost host{{"--frame-ms", "0"}};
    Client client;
    User user;
    WindowWatch watch;
};

TEST_F(Patent, FetchesEachSheetOnceAndKeepsThemForAReturn)
{
    Enter("=2");
    EXPECT_EQ(ActiveWindow(client), "image2");
    EXPECT_THAT(Child(client.Frame(), "image2").windowTitle(), Has("Sheet 2 of 3"));
    EXPECT_TRUE(client.IsEnabled(GoToImage3) && !client.IsEnabled(GoToImage4) && client.IsEnabled(Enlarge));
    // From sheet 2 to sheet 3; the next step would pass the end, so it brings a box and no
    // retrieval.
    Do(NextImage);
    user.ExpectBox("out of range");
    Do(NextImage);
    ASSERT_TRUE(WaitFor([&] { return user.Done(); }));
    Do(ShowAllImages);
    EXPECT_EQ(ImageWindows(client), "image1 image2 image3");
    // Sheets 2, 3 and 1, in that order: showing all of them fetched only the one that was missing.
    EXPECT_EQ(watch.retrievals, 3);

    Do(NextPage);
    EXPECT_EQ(ImageWindows(client), "image1 image2 image3");
    // The answer No lets the command go on, and it closes the windows but keeps the files.
    user.ExpectBox("must be downloaded again", QMessageBox::No);
    Do(Cite);
    EXPECT_EQ(ImageWindows(client), "");
    EXPECT_FALSE(client.IsEnabled(SaveImages));
    Do(Full);
    Enter(".gi3");
    // Sheets 3 and 2 come from those files, so the count stays at 3.
    Do(PreviousImage);
    EXPECT_EQ(ImageWindows(client), "image2 image3");
    EXPECT_EQ(watch.retrievals, 3);

    user.ExpectBox("resend the current image");
    // The one command here that fetches a sheet although it is held. It replaces that sheet in its
    // place, without a new window or file.
    Do(ResendImage);
    EXPECT_EQ(watch.retrievals, 4);
    EXPECT_EQ(ImageWindows(client), "image2 image3");
    EXPECT_THAT(ImageFiles(),
                ElementsAre("Dir001/IMAGE001.TSC", "Dir001/IMAGE002.TSC", "Dir001/IMAGE003.TSC"));

    CloseSession();
    // Declining to save deletes the files that were kept for a return.
    EXPECT_TRUE(QDir(ToNativePath(Paths().imagesDirectory)).isEmpty());
    EXPECT_THAT(FilesUnder(Paths().tempImageDirectory), IsEmpty());
    EXPECT_EQ(MessageLines(), "");
}

TEST_F(Patent, SaysSoWhenTheCodecTablesAreMissing)
{
    // Kept so that the entry can be put back in the middle of the test.
    const QString tables = WinIni().String("TPICTCOM", "TPCPATH");
    WinIni().Write("TPICTCOM", "TPCPATH", "C:\\KORVA\\");
    // The sheet arrives and is held, but it cannot be decoded, so its window stays minimized.
    Do(ShowFirstImage);
    EXPECT_THAT(MessageLines(), AllOf(Has("TPCPATH= entry"), Not(Has("Resources"))));
    EXPECT_TRUE(Child(client.Frame(), "image1").isMinimized());

    WinIni().Write("TPICTCOM", "TPCPATH", tables);
    Do(GoToImage1);
    EXPECT_FALSE(Child(client.Frame(), "image1").isMinimized());
    // With the tables back the held file is decoded again, without a second retrieval.
    EXPECT_EQ(watch.retrievals, 1);
    CloseSession();
}

TEST_F(Patent, FollowsThePreferencesAtOnce)
{
    Do(ShowAllImages);
    user.ExpectDialog("imagePreferences", Clicking({"singleWindow", "automatic", "ok"}));
    Do(ImagePreferences);
    // Going over to a single window keeps the active image, the last one shown.
    EXPECT_EQ(ImageWindows(client), "image3");
    const QRect place = Child(client.Frame(), "image3").geometry();
    Do(GoToImage1);
    EXPECT_EQ(ImageWindows(client), "image1");
    // In this mode the next image takes over the place of the one before.
    EXPECT_EQ(Child(client.Frame(), "image1").geometry(), place);

    user.ExpectDialog("imagePreferences", [](QDialog& dialog) {
        Child<QComboBox>(dialog, "format").setCurrentText("BMP");
        // Clicking returns an action, which is called here at once on the dialog.
        Clicking({"multipleWindows", "ok"})(dialog);
    });
    user.ExpectBox("considerably more disk space", QMessageBox::Yes);
    Do(ImagePreferences);
    // The images without a window were still held, so all three open again.
    EXPECT_EQ(ImageWindows(client), "image1 image2 image3");
    EXPECT_THAT(GetFile(Paths().imagePreferences),
                AllOf(Has("AutoSave=1"), Has("PromptSave=0"), Has("DefaultFormat=5")));

    // With automatic saving there is no question to answer.
    client.Session().CloseSession();
    EXPECT_EQ(ImageFiles().size(), 3);
}

TEST_F(Patent, SavesARangeOnceItsMissingSheetsHaveCome)
{
    Do(ShowFirstImage);
    // In the way of the third name that "scan" will give.
    PutFile("C:\\KORVA\\IMAGES\\SCAN003.PCX", "mine");
    user.ExpectDialog("saveImages", [](QDialog& dialog) {
        Click(dialog, "range");
        // The patent has three sheets, so 4 is refused with a box and the dialog stays open for 3.
        for (const char* last : {"4", "3"}) {
            Child<QLineEdit>(dialog, "to").setText(last);
            Click(dialog, "ok");
        }
    });
    user.ExpectBox("valid image range");
    user.ExpectDialog("saveImagesAs", Clicking({"selectAll", "change", "ok"}));
    // Makes an action that tries the names one after another. Only the longer list changes the
    // directory first, since the later dialog has a single name.
    const auto naming = [](const QStringList& names) {
        return [names](QDialog& dialog) {
            auto& directories = Child<QListWidget>(dialog, "directories");
            for (int level = 0; level < 2 && names.size() > 1; ++level)
                emit directories.itemDoubleClicked(directories.item(0));
            Child<QComboBox>(dialog, "type").setCurrentText("PCX");
            for (const QString& name : names) {
                Child<QLineEdit>(dialog, "name").setText(name);
                Click(dialog, "ok");
            }
        };
    };
    // The first two names are refused while the dialog stays open. The third is accepted there but
    // meets the existing file, so the dialog is opened a second time.
    user.ExpectDialog("imageFileProperties", naming({"", "..\\x", "scan"}));
    user.ExpectBox("specify an image name");
    user.ExpectBox("no directory or extension");
    user.ExpectBox("c:\\korva\\images\\scan003.PCX\" already exists");
    user.ExpectDialog("imageFileProperties", naming({"page"}));
    // Sheets 2 and 3 have yet to be fetched, and the saving follows after that, so the test waits
    // for the three messages.
    client.Do(SaveImages);
    ASSERT_TRUE(WaitFor([] { return MessageLines().count("saved by user") == 3; }));

    // The number of the image is added to the name in three digits. 2550 by 3300 dots are 8.5 by
    // 11 inches at 300 dots an inch.
    for (const char* name : {"PAGE001.PCX", "PAGE002.PCX", "PAGE003.PCX"})
        EXPECT_EQ(Identify(ToNativePath(Paths().imagesDirectory + name)), "PCX 2550x3300");
    EXPECT_EQ(GetFile("C:\\KORVA\\IMAGES\\SCAN003.PCX"), "mine");
}

TEST_F(Patent, PrintsOnOneSheetEachOrOnSeveral)
{
    Do(ShowFirstImage);
    Do(Rotate90);
    user.ExpectDialog("printImages", [](QDialog& dialog) {
        Click(dialog, "fitToPage");
        // Twice the area is 1.41 times each side; with the 0.95 for the margin that is 1.34 pages
        // each way, so two by two sheets.
        Child<QComboBox>(dialog, "percent").setCurrentText("200");
        Click(dialog, "ok");
    });
    Do(PrintImages);
    user.ExpectDialog("printImages", Clicking({"all", "ok"}));
    // Printing all of them must first fetch sheets 2 and 3, so the second printout is what the
    // test waits for.
    client.Do(PrintImages);
    ASSERT_TRUE(WaitFor([] { return Printouts().size() == 2; }));

    EXPECT_THAT(PdfPages(Printouts()[0]),
                ElementsAre(Has("Sheet 1"), Not(Has("Sheet")), Not(Has("Sheet")), Not(Has("Sheet"))));
    // The view was rotated, but the image goes into the PDF with its own width and height.
    EXPECT_THAT(test::Run("pdfimages", {"-list", Printouts()[0]}).output.simplified(), Has("2550 3300"));
    // 300 dots an inch, over the square root of 2 and the margin's 0.95.
    EXPECT_THAT(DotsPerInch(Printouts()[0]), ElementsAre("223", "223", "223", "223"));
    EXPECT_THAT(PdfPages(Printouts()[1]), ElementsAre(Has("Sheet 1"), Has("Sheet 2"), Has("Sheet 3")));
}

TEST_F(Patent, PrintsOnlyAfterPrinterOnHasBeenSwitchedOff)
{
    Do(ShowFirstImage);
    user.ExpectBox("While 'Printer On' is selected");
    Do(PrinterOn);
    // The answer No leaves the command without a print dialog or a printout.
    user.ExpectBox("We have to turn 'Printer On' off", QMessageBox::No);
    Do(PrintImages);
    EXPECT_THAT(Printouts(), IsEmpty());

    user.ExpectBox("We have to turn 'Printer On' off", QMessageBox::Yes);
    user.ExpectDialog("printImages", Clicking({"ok"}));
    Do(PrintImages);
    EXPECT_EQ(Printouts().size(), 2);
}

TEST_F(Patent, CancelStopsARetrievalWithItsRunAndAPrintJob)
{
    Do(ShowFirstImage);
    user.ExpectDialog("printImages", Clicking({"all", "ok"}));
    // Printing all needs sheet 2, and its retrieval is canceled as soon as its dialog opens.
    // Neither sheet 3 nor the printing may follow.
    watch.When("retrieveImages", Clicking({"cancel"}));
    Do(PrintImages);
    EXPECT_EQ(ImageWindows(client), "image1");
    EXPECT_THAT(FilesUnder(Paths().tempImageDirectory), IsEmpty());

    Do(ShowAllImages);
    EXPECT_EQ(ImageWindows(client), "image1 image2 image3");
    user.ExpectDialog("printImages", Clicking({"all", "ok"}));
    watch.When("printImageProgress", Clicking({"cancel"}));
    Do(PrintImages);
    // A canceled job leaves none of its files behind.
    EXPECT_THAT(FilesUnder("C:\\KORVA\\PRINT"), IsEmpty());
}

TEST_F(Patent, ACancelledPrintRunPrintsTheImagesThatWereComplete)
{
    Do(ShowAllImages);
    user.ExpectDialog("printImages", [](QDialog& dialog) {
        Click(dialog, "all");
        Click(dialog, "fitToPage");
        Child<QComboBox>(dialog, "percent").setCurrentText("200");
        Click(dialog, "ok");
    });
    // Once the second image has been drawn on its first sheet, at the next of its steps.
    watch.When("printImageProgress", [this](QDialog& dialog) {
        // A child of the dialog, which is also the context of the connection, so the polling ends
        // with it.
        auto* poll = new QTimer(&dialog);
        QObject::connect(poll, &QTimer::timeout, &dialog, [this, &dialog] {
            // The gauge alone is not enough: the window of the second image must be active as
            // well.
            if (Child<QProgressBar>(dialog, "gauge").text() == "Image 2 of 3" &&
                ActiveWindow(client) == "image2")
                Click(dialog, "cancel");
        });
        // An interval of 0 fires at each pass of the event loop, between the steps of the
        // printing.
        poll->start(0);
    });
    Do(PrintImages);
    // The second image had been begun but was not complete, so only the four sheets of the first
    // are printed.
    ASSERT_EQ(Printouts().size(), 1);
    EXPECT_THAT(PdfPages(Printouts()[0]),
                ElementsAre(Has("Sheet 1"), Not(Has("Sheet")), Not(Has("Sheet")), Not(Has("Sheet"))));
}

TEST_F(Patent, APrintRunOutlivesItsSessionWindow)
{
    Do(ShowAllImages);
    user.ExpectDialog("printImages", Clicking({"all", "ok"}));
    // The session closes and its files are to be deleted while the run still needs them. All three
    // pages must come out, and the files be gone afterwards.
    watch.When("printImageProgress", [this](QDialog&) { CloseSession(); });
    Do(PrintImages);
    ASSERT_EQ(Printouts().size(), 1);
    EXPECT_EQ(PdfPages(Printouts()[0]).size(), 3);
    EXPECT_EQ(ImageWindows(client), "");
    EXPECT_THAT(ImageFiles(), IsEmpty());
    EXPECT_TRUE(client.IsEnabled(SignOn));
}

// The parameter names the dialog during which the session ends.
class PatentClosedAt : public Patent, public testing::WithParamInterface<const char*> {};

TEST_P(PatentClosedAt, StillSavesWhatWasChosen)
{
    Do(ShowAllImages);
    // Set by the action below, so that the test fails if the dialog never opened.
    bool closed = false;
    watch.When(GetParam(), [&](QDialog&) {
        // The line is cut while the dialog is open, and the action returns only when the
        // disconnect is through. The saving then goes on without a session.
        client.Frame().Link().Hangup();
        RequestDisconnect();
        closed = WaitFor([] { return !Status().online && !Status().disconnecting; });
    });
    user.ExpectDialog("saveImages", Clicking({"selectAll", "ok"}));
    user.ExpectDialog("saveImagesAs", Clicking({"ok"}));
    Do(SaveImages);
    EXPECT_TRUE(closed && client.WaitForOffline());
    EXPECT_THAT(ImageFiles(),
                ElementsAre("Dir001/IMAGE001.TIF", "Dir001/IMAGE002.TIF", "Dir001/IMAGE003.TIF"));
    EXPECT_EQ(ImageWindows(client), "");
    EXPECT_TRUE(client.IsEnabled(SignOn));
}

// One run for each stage of saving: the choice of images, the choice of names, and the writing.
INSTANTIATE_TEST_SUITE_P(, PatentClosedAt,
                         testing::Values("saveImages", "saveImagesAs", "saveImageProgress"));

} // namespace
} // namespace korva::test
