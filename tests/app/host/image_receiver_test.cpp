/*
 * Sends images to the stream frame by frame and checks the stored result, the answers to the host
 * and the messages to the user. The fixture is the main window, which must hand the posted request
 * for a retransmission back to the receiver, and it can also act as the progress display. Most
 * tests send kFirstHalf, then a good, faulty or missing second frame. Replies and log are emptied
 * between rounds, and TearDown checks that no temporary file remains and that text is shown again.
 */
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/desktop/placement.h"
#include "platform/drives.h"
#include "tests/app/host_fakes/host_bytes.h"
#include "tests/app/host_fakes/recording_session.h"
#include "tests/support/testing.h"

#include <QListWidget>

#include <csignal>
#include <sys/resource.h>

namespace korva::test {
namespace {

using testing::ElementsAre;

class ImageFrames : public testing::Test, public QWidget, public RetrievalProgress {
protected:
    ImageFrames()
    {
        SetMainWindow(this);
        Paths().tempImageDirectory = "C:\\TEMP\\";
        CreateDirectoryPath(Paths().tempImageDirectory);
        // The time-out is long enough to play no part unless a test shortens it.
        Settings().images = {.ImgDnldTimeOut = 600'000, .ImgRetransCnt = 3};
    }

    // However it ended, nothing is left behind and the stream shows text again.
    void TearDown() override
    {
        EXPECT_TRUE(QDir(ToNativePath(Paths().tempImageDirectory)).isEmpty());
        session_.log.clear();
        session_.Feed("text");
        EXPECT_EQ(session_.log, "text");
    }

    void customEvent(QEvent* event) override
    {
        // Without this the request would stay unanswered, as the receiver only posts it and relies
        // on the main window to call back.
        if (As<UWM_RETRANSMITFRAME>(event))
            session_.stream.Images().RetransmitImageFrame();
        else if (const auto* posted = As<PostedCommand>(event))
            retrievalEnded_ |= posted->command == Command::RetrieveImagesEnd;
    }

    void SetProgress(int percent, qint64, qint64) override { percents_ << percent; }
    void SetStatusText(const QString&) override {}

    static QString LastMessageLine()
    {
        // The messages window must exist already, as the result of the search is used unchecked.
        const auto& lines = Child<QListWidget>(*FindWindow("messages"), "lines");
        return lines.item(lines.count() - 1)->text();
    }

    static QString AllMessageLines()
    {
        const auto& lines = Child<QListWidget>(*FindWindow("messages"), "lines");
        QStringList texts;
        for (int row = 0; row < lines.count(); ++row)
            texts << lines.item(row)->text();
        return texts.join('\n');
    }

    // Announces an image of 6 bytes and brings 3 of them. The ESC and the FF among them must be
    // stored as data and not obeyed as controls.
    const QByteArray kFirstHalf = "\033I" + DataFrame(ImageTags(6) + "a\033\xFF");
    const QByteArray kSecondHalf = kFrameSeparator + DataFrame("def");
    // The literal is split because "\xFFdef" would be read as one long hexadecimal escape.
    const QByteArray kShown =
        "{image Sheet a\033\xFF"
        "def}";
    RecordingSession session_;
    QList<int> percents_;
    bool retrievalEnded_ = false;
};

} // namespace

TEST_F(ImageFrames, AreStoredAndAnsweredOneByOneHoweverTheyAreCut)
{
    for (const int blockSize : {1, 5, 4096}) {
        session_.Feed(kFirstHalf, blockSize);
        // The answer to the first frame is due before the second is sent, since a host would wait
        // for it.
        EXPECT_THAT(session_.replies, ElementsAre(kReplyGoOn));
        session_.Feed(kSecondHalf, blockSize);
        session_.Feed("\r\n\033U");
        EXPECT_THAT(std::exchange(session_.replies, {}), ElementsAre(kReplyGoOn, kReplyGoOn));
        EXPECT_EQ(std::exchange(session_.log, {}), kShown + "\r\n{ready}");
    }
}

TEST_F(ImageFrames, MoveTheGaugeFromTheFirstFrameOn)
{
    session_.stream.Images().SetProgressDisplay(this);
    session_.Feed("\033I" + DataFrame(ImageTags(8000) + QByteArray(8000, 'x')), 2000);
    // The frame's header takes up a little of the first block, so 2000 bytes fed are just under 25
    // percent of the 8000. After four blocks the gauge stands at 99, the remainder brings 100, and
    // the end of the image sets it back to 0.
    EXPECT_THAT(percents_, ElementsAre(24, 49, 74, 99, 100, 0));
}

TEST_F(ImageFrames, ThatWentWrongAreAskedForAgain)
{
    // In turn: a byte more than the frame's length, a byte less, a wrong separator, and a negative
    // field length. Only the passing of time can reveal the short frame.
    const QByteArray faults[] = {
        kFrameSeparator + DataFrame("defg", 3),
        kFrameSeparator + DataFrame("de", 3),
        "not the separator" + DataFrame("def"),
        kFrameSeparator + Counted(Field('Z', "-3")) + "def",
    };
    for (const QByteArray& fault : faults) {
        session_.Feed(kFirstHalf);
        // Only the wait that the faulty frame begins is to be short; the old value returns before
        // the good frame is fed.
        Settings().images.ImgDnldTimeOut = 1;
        session_.Feed(fault);
        Settings().images.ImgDnldTimeOut = 600'000;
        ASSERT_TRUE(WaitFor([&] { return session_.replies.size() == 2; }));
        // Just the faulty frame is sent again. The bytes of the first half are kept, and none of
        // the faulty ones may turn up in the image.
        session_.Feed(kSecondHalf);
        EXPECT_THAT(std::exchange(session_.replies, {}),
                    ElementsAre(kReplyGoOn, kReplyRetransmit, kReplyGoOn));
        EXPECT_EQ(std::exchange(session_.log, {}), kShown);
    }
}

TEST_F(ImageFrames, ThatWentWrongAreLoggedWithTheStateOfTheStream)
{
    Settings().debug.ImgRetrans = true;
    session_.Feed(ScreenHeader(Field('6', "NEWS")) + "x\033U");
    session_.Feed(kFirstHalf);
    session_.Feed(kFrameSeparator + DataFrame("defg", 3));
    ASSERT_TRUE(WaitFor([&] { return session_.replies.size() == 2; }));
    session_.Feed(kSecondHalf);
    Settings().debug.ImgRetrans = false;

    const QString lines = AllMessageLines();
    EXPECT_THAT(lines, Has("::Retransmit Reason::CurFrameImgCnt > CurFrameImgLen::Variable Dump..."));
    EXPECT_THAT(lines, Has("::=== Dumping Globals before Retransmission of Image Frame ==="));
    // The counts are those before the bad frame: 3 of the image's 6 bytes are stored, and although
    // 4 bytes came for a frame of 3, none of them is counted.
    EXPECT_THAT(lines, Has("::<EscILen: 12><CurFrameImgLen: 3><CurFrameImgCnt: 0><CurImgNum: 1><CurImgLen: 6>"
                           "<CurImgSizeCnt: 3><DisplayCnt: "));
    EXPECT_THAT(lines, Has("><BlankTextScreen: 1><ImgRetransCnt: 0><boolEscSProcessing: "
                           "0><boolImageProcessing: 1><boolFirstImageBlock: 0>"
                           "<boolProcessingEscQMark: 0><boolProcessingEnhancedPrint: 0><ApproxEscILen: 20>"
                           "<ApproxEscSLen: 6><EscSLen: 12><CurEscIBuf.Length(): 0>"));
    session_.log.clear();
    session_.replies.clear();
}

TEST_F(ImageFrames, AreGivenUpWhenTheHostStaysSilent)
{
    Settings().images.ImgDnldTimeOut = 1;
    session_.Feed(kFirstHalf);
    ASSERT_TRUE(WaitFor([&] { return !session_.stream.Images().IsActive(); }));
    // With a count of 3, the first two time-outs ask again and the third gives up, which sends two
    // stops.
    EXPECT_THAT(session_.replies,
                ElementsAre(kReplyGoOn, kReplyRetransmit, kReplyRetransmit, kReplyStop, kReplyStop));
    EXPECT_THAT(LastMessageLine(), Has("Unable to transmit a correct image frame"));
}

TEST_F(ImageFrames, WithACodeAreAnsweredAndReported)
{
    struct CodeCase {
        int code;
        QByteArray reply;
        QByteArray log;
        bool cancels = false;
        bool closesRetrieval = false;
        bool held = false;
    };
    // Codes 101 to 105 are reported as errors 1 to 5. Code 106 is no error: the answer depends on
    // whether the session holds the image already.
    const CodeCase cases[] = {
        {101, kReplyGoOn, "{error 1}"},
        {102, kReplyGoOn, "{error 2}"},
        {103, kReplyGoOn, "{error 3}", true, true},
        {104, kReplyGoOn, "{error 4}"},
        {105, kReplyGoOn, "{error 5}"},
        // The host has given up, and the dialog stays until the screen ends.
        {110, kReplyGoOn, "{error 90}", true},
        {106, kReplyGoOn, "", false, false, true},
        {106, kReplySendImage, ""},
    };
    for (const CodeCase& test : cases) {
        session_.holdsImage = test.held;
        // customEvent only ever sets this flag, so each case has to clear it.
        retrievalEnded_ = false;
        // What follows such a frame in its block is part of it, and never reaches the screen.
        session_.Feed("\033I" + CodeFrame(test.code) + "\033Cpainted");
        EXPECT_THAT(std::exchange(session_.replies, {}), ElementsAre(test.reply)) << test.code;
        EXPECT_EQ(std::exchange(session_.log, {}), test.log) << test.code;
        EXPECT_EQ(retrievalEnded_, test.closesRetrieval) << test.code;
        // A cancellation by one case must not carry over to the next request, as code 104 after
        // 103 shows.
        EXPECT_EQ(session_.stream.Images().IsCancelled(), test.cancels) << test.code;
    }
    // A field that is cut short ends the header, and the code before it counts.
    session_.Feed("\033I" + Counted(Field('A', "104") + "D99"));
    EXPECT_EQ(std::exchange(session_.log, {}), "{error 4}");
    session_.replies.clear();

    session_.Feed("\033I" + CodeFrame(999) + "painted");
    EXPECT_EQ(session_.log, "{error 20092}");
    // An unknown code cannot be answered sensibly, so the client asks to be disconnected. The
    // reset below plays that disconnection, after which TearDown can expect text again.
    EXPECT_TRUE(Status().disconnectRequested);
    session_.stream.ResetOnDisconnect();
}

TEST_F(ImageFrames, StopAfterCancelButNotInTheNextRequest)
{
    session_.stream.Images().SetProgressDisplay(this);
    session_.Feed(kFirstHalf);
    // The cancellation takes effect at the next frame, which is answered with a stop and not
    // stored.
    session_.stream.Images().Cancel();
    session_.Feed(kSecondHalf);
    session_.stream.Images().SetProgressDisplay(nullptr);
    EXPECT_EQ(session_.log, "");

    session_.Feed(kFirstHalf);
    session_.Feed(kSecondHalf);
    EXPECT_THAT(session_.replies, ElementsAre(kReplyGoOn, kReplyStop, kReplyGoOn, kReplyGoOn));
}

TEST_F(ImageFrames, TooLargeOrBeyondTheAnnouncedSizeOrOnAFullDiskStopTheImage)
{
    // The length is one byte above the limit, and the frame is refused on the header alone, long
    // before so many bytes have come.
    session_.Feed("\033I" + DataFrame(ImageTags(6) + "\033Cpainted", CCharBuf::kLimit + 1));
    EXPECT_THAT(LastMessageLine(), Has("more than 16 MB"));

    session_.Feed(kFirstHalf);
    // The frame is consistent in itself, but 3 stored bytes and 4 new ones exceed the announced 6.
    // The image is stopped, and the frame is not asked for again.
    session_.Feed(kFrameSeparator + DataFrame("defg"));
    EXPECT_THAT(LastMessageLine(), Has("larger than"));

    session_.Feed(kFirstHalf);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Imitates a full disk: the file has 3 bytes, and 3 more would pass the limit of 4. The hard
    // limit stays as it was, so that the usual one can be restored.
    const rlimit fourBytes{4, usual.rlim_max};
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fourBytes);
    session_.Feed(kSecondHalf);
    // Restored at once, since the limit holds for every file that the process writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(LastMessageLine(), "Unable to write to the temporary image file.");

    EXPECT_THAT(session_.replies, ElementsAre(kReplyStop, kReplyGoOn, kReplyStop, kReplyGoOn, kReplyStop));
    EXPECT_EQ(session_.log, "");
}

} // namespace korva::test
