// The link and the stream with the whole client, over a real socket to a host that sends what a test gives
// it.
#include "app/host/zel_com.h"
#include "platform/files.h"
#include "tests/app/client_fixture/client.h"
#include "tests/app/host_fakes/host_bytes.h"

#include <QLineEdit>

namespace korva::test {
namespace {

// Runs a signed-on client against a scripted host and checks that refused or broken-off data
// leaves the connection usable. Each test starts from a painted "Before" screen, sends raw bytes,
// reads the command with which the client answers, and then shows a further screen to prove that
// the stream is in step again. Answers to boxes and dialogs are queued on the User before the
// bytes that bring them up.
class OverALine : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(client.SignOn() && client.Show(host, Screen("Before"))); }

    ScriptedHost host;
    Client client;
    User user;
};

} // namespace

// Codes 104 and 110 are answered with go-on, a piece announced one byte above the limit with stop;
// there only the tags are really sent. In each case the text after ESC C shares the block with the
// frame and must be dropped, not painted.
TEST_F(OverALine, AFrameThatEndsTheImageTakesTheRestOfItsBlock)
{
    const struct {
        QByteArray frame;
        const char* reply;
        const char* box = nullptr;
        const char* messageLine = nullptr;
    } cases[] = {
        {CodeFrame(104), kReplyGoOn, "The image is not available."},
        {CodeFrame(110), kReplyGoOn, "aborted the image download"},
        {DataFrame(ImageTags(6), CCharBuf::kLimit + 1), kReplyStop, nullptr, "more than 16 MB in one piece"},
    };
    for (const auto& test : cases) {
        if (test.box)
            user.ExpectBox(test.box);
        // One write, which reaches the client as one block.
        host.Send("\033L\033I" + test.frame + "\033CPainted");
        EXPECT_EQ(host.NextCommand(), test.reply);
        host.Send("\033H\033U");
        // The next case may start only when the box is answered, the busy state is over and the
        // retrieval window is gone.
        ASSERT_TRUE(WaitFor([&] { return user.Done() && !Status().busy && !FindWindow("retrieveImages"); }));
        EXPECT_THAT(client.ScreenText(), Has("Before"));
        EXPECT_THAT(client.ScreenText(), testing::Not(Has("Painted")));
        if (test.messageLine) {
            EXPECT_THAT(MessageLines(), Has(test.messageLine));
        }
    }
    EXPECT_TRUE(client.Show(host, Screen("After")));
    EXPECT_THAT(client.ScreenText(), Has("After"));
}

TEST_F(OverALine, APrintTextTooLongToKeepIsRefusedAndTheNextScreenIsPainted)
{
    // Here the excess is really sent, 1 MB of it, with no size announced beforehand.
    host.Send("\033L\033P" + QByteArray(CCharBuf::kLimit + (1 << 20), 'x'));
    EXPECT_EQ(host.NextCommand(), kReplyStop);
    ASSERT_TRUE(client.Show(host, Screen("After")));
    EXPECT_THAT(client.ScreenText(), Has("After"));
    EXPECT_FALSE(Status().busy);
    EXPECT_THAT(MessageLines(), Has("more than 16 MB in one piece"));
}

TEST_F(OverALine, AStopOfAnythingButPrintTextLeavesThePrintTextThatFollows)
{
    const struct {
        const char* name;
        std::function<void()> stop;
    } cases[] = {
        {"Stop Search",
         [&] {
             host.Send("\033L");
             // Waits until ESC L has made the client busy, so that the command meets a search to
             // stop.
             ASSERT_TRUE(WaitFor([] { return Status().busy; }));
             client.Do(Command::StopSearch);
         }},
        {"an image too large",
         [&] { host.Send("\033L\033I" + DataFrame(ImageTags(6), CCharBuf::kLimit + 1)); }},
    };
    for (const auto& test : cases) {
        // Without this, the file of the previous case could hide a download that was never
        // written.
        RemoveFile("C:\\A.DSK");
        test.stop();
        EXPECT_EQ(host.NextCommand(), kReplyStop) << test.name;
        user.ExpectDialog("printDownload", [](QDialog& dialog) {
            Child<QLineEdit>(dialog, "file").setText("C:\\A.DSK");
            Click(dialog, "ok");
        });
        host.Send("\033P" + QByteArray(test.name) + kFinalMarker);
        EXPECT_EQ(host.NextCommand(), kReplyGoOn) << test.name;
        ASSERT_TRUE(client.Show(host, Screen("After"))) << test.name;
        // The text sent was the name of the case, so the file must hold exactly that, without the
        // final marker.
        EXPECT_EQ(GetFile("C:\\A.DSK"), test.name);
        EXPECT_TRUE(user.Done()) << test.name;
    }
}

} // namespace korva::test
