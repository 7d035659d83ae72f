// The diary and the session recording.
#include "app/session/diary.h"
#include "app/session/recording.h"
#include "platform/drives.h"
#include "tests/app/session/fake_session.h"

#include <QDir>
#include <QRegularExpression>

namespace korva::test {
namespace {

using enum Command;

constexpr char kDiary[] = "C:\\KORVA\\DIARY\\A.HST";
constexpr char kRecording[] = "C:\\KORVA\\RECORD\\A.REC";

// With a > in place of each stamp.
QString DiaryText()
{
    const QRegularExpression stamp(R"(\[Entry at \d\d/\d\d/\d\d \d\d:\d\d:\d\d \] - )");
    return QString(GetFile(kDiary)).replace(stamp, ">");
}

class SessionFiles : public testing::Test {
protected:
    SessionFiles() { states.AddCommandStateWindow(&session.Window(), &session.Window(), true); }

    void Do(Command command)
    {
        EXPECT_TRUE(diary.OnCommand(command, recording) || recording.OnCommand(command, diary));
    }

    void Open(Command command, const QString& path)
    {
        user.ExpectFileDialog(path);
        Do(command);
    }

    void Show(QByteArrayView text)
    {
        session.NewScreen(ScreenType::Unknown, text);
        recording.AppendScreenToRecording();
    }

    bool Enabled(Command command) { return states.IsCommandEnabled(command) == CommandState::Enabled; }

    FakeSession session;
    CommandStates states;
    Diary diary{session, states};
    Recording recording{session, states};
    User user;
};

TEST_F(SessionFiles, TheDiaryTakesEntriesAndCopiesOnlyWhileItRuns)
{
    Show("first\nsecond");
    session.Screen().editor.SetSelection(CellRange{2, 82});
    Open(DiaryStart, kDiary);
    EXPECT_TRUE(Enabled(CopyToDiary) && Enabled(DiaryPause) && !Enabled(DiaryAppend));
    diary.AddDiaryEntry(kReplyStop);
    diary.CopyToDiary();

    Do(DiaryPause);
    EXPECT_EQ(states.ShownCommand(DiaryPause), DiaryResume);
    EXPECT_FALSE(Enabled(CopyToDiary));
    diary.AddDiaryEntry("unseen");
    Do(DiaryResume);
    Do(DiaryPause);
    Do(DiaryStop);
    EXPECT_TRUE(Enabled(DiaryStart) && !Enabled(DiaryStop) && states.ShownCommand(DiaryPause) == DiaryPause);
    EXPECT_EQ(DiaryText(),
              ">Diary Started\r\n>STOP\r\nrst\r\nsec\r\n>Diary Paused\r\n>Diary Resumed\r\n"
              ">Diary Paused\r\n>Diary Stopped\r\n");

    user.ExpectFileDialog(kDiary);
    EXPECT_TRUE(SaveLinesToDiary({"one", "two"}, {}));
    EXPECT_THAT(DiaryText(), Has("Stopped\r\n>one\r\n>two\r\n"));
}

TEST_F(SessionFiles, TheRecordingHasEachScreenOnce)
{
    Show("a");
    Open(RecordingStart, kRecording);
    Show("b");
    Do(RecordingPause);
    Do(RecordingResume);
    Do(RecordingPause);
    Show("c");
    Show("d");
    Do(RecordingResume);
    Do(RecordingStop);
    Show("e");
    EXPECT_EQ(GetFile(kRecording).replace("\r\n", ""), "abd");
}

TEST_F(SessionFiles, TheChooserAsksAgainUntilAFileWillDo)
{
    PutFile(kDiary, "old\r\n");
    Open(RecordingAppend, kRecording);
    user.ExpectFileDialog(QString(kRecording).toLower());
    user.ExpectBox("currently open session record file");
    user.ExpectFileDialog(kDiary);
    user.ExpectDialog("fileExists", [](QDialog& dialog) { Click(dialog, "rename"); });
    user.ExpectFileDialog(kDiary);
    user.ExpectDialog("fileExists", [](QDialog& dialog) { dialog.reject(); });
    Do(DiaryStart);
    EXPECT_FALSE(diary.IsActive());
    EXPECT_EQ(DiaryText(), "old\r\n");

    user.ExpectFileDialog(kDiary);
    user.ExpectDialog("fileExists", [](QDialog& dialog) { Click(dialog, "replace"); });
    Do(DiaryStart);
    EXPECT_EQ(DiaryText(), ">Diary Started\r\n");

    // The Messages window's lines, saved while the session records.
    user.ExpectFileDialog(kRecording);
    user.ExpectBox("currently open session record file");
    user.ExpectFileDialog(kDiary);
    EXPECT_TRUE(SaveLinesToDiary({"saved"}, recording.Path()));
    EXPECT_EQ(DiaryText(), ">Diary Started\r\n>saved\r\n");
    EXPECT_THAT(GetFile(kRecording), testing::Not(Has("saved")));
}

TEST_F(SessionFiles, AFileThatCannotBeWrittenIsClosedWithOneMessage)
{
    Open(DiaryStart, kDiary);
    Open(RecordingStart, kRecording);
    for (const char* directory : {"C:\\KORVA\\DIARY", "C:\\KORVA\\RECORD"})
        ASSERT_TRUE(QDir(ToNativePath(directory)).removeRecursively());

    user.ExpectBox("The Diary file will be closed");
    Do(DiaryPause);
    user.ExpectBox("The Session Record file will be closed");
    Show("a");
    Show("b");
    EXPECT_TRUE(Enabled(DiaryStart) && Enabled(RecordingStart));
    EXPECT_FALSE(Enabled(DiaryResume) || Enabled(RecordingStop));
}

} // namespace
} // namespace korva::test
