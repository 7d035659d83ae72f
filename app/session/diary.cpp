#include "app/session/diary.h"

#include "platform/files.h"

#include <QDateTime>
#include <QWidget>

namespace korva {
namespace {

constexpr SessionFileKind kDiary = {
    .indicator = Pane::Diary,
    .start = Command::DiaryStart,
    .append = Command::DiaryAppend,
    .pause = Command::DiaryPause,
    .resume = Command::DiaryResume,
    .stop = Command::DiaryStop,
    .directoryKey = "Diary Path",
    .title = "Specify the Diary File",
    .filter = "Diary files (*.hst)",
    .extension = ".HST",
    .helpContext = HelpContext::Diary,
    .isOtherFile = Text::DiaryIsRecordingFile,
    .writeFailed = Text::DiaryWriteFailed,
};

QString Entries(const QStringList& lines)
{
    const QString stamp = "[Entry at " + QDateTime::currentDateTime().toString("MM/dd/yy HH:mm:ss") + " ] - ";
    QString entries;
    for (const QString& line : lines)
        entries += stamp + line + "\r\n";
    return entries;
}

} // namespace

Diary::Diary(Session& session, CommandStates& states) : SessionFile(kDiary, session, states) {}

bool Diary::AddDiaryEntry(const QString& text)
{
    return AddDiaryLines({text == kReplyStop ? "STOP" : text});
}

bool Diary::AddDiaryLines(const QStringList& lines)
{
    return IsActive() && Write(Entries(lines));
}

void Diary::CopyToDiary()
{
    const ScreenEditor& editor = session_.Screen().editor;
    if (!editor.Selection())
        return;
    const QString text = editor.SelectedText("\r\n");
    Write(text.endsWith('\n') ? text : text + "\r\n");
}

void Diary::UpdateCommandStates()
{
    states_.SetCommandEnabled(&session_.Window(), Command::CopyToDiary,
                              IsActive() && session_.Screen().editor.Selection());
    SessionFile::UpdateCommandStates();
}

void Diary::OnChange(Change change)
{
    constexpr const char* kEntries[] = {"Diary Started", "Diary Paused", "Diary Resumed", "Diary Stopped"};
    AddDiaryEntry(kEntries[static_cast<int>(change)]);
}

bool SaveLinesToDiary(const QStringList& lines, const QString& recordingFile)
{
    const QString path = ChooseDiaryFile(kDiary, IfExists::Append, recordingFile, nullptr);
    return !path.isEmpty() && AppendToFile(path, Entries(lines).toUtf8());
}

} // namespace korva
