#include "app/session/recording.h"

namespace korva {
namespace {

constexpr SessionFileKind kRecording = {
    .indicator = Pane::Recording,
    .start = Command::RecordingStart,
    .append = Command::RecordingAppend,
    .pause = Command::RecordingPause,
    .resume = Command::RecordingResume,
    .stop = Command::RecordingStop,
    .directoryKey = "Recording Path",
    .title = "Specify the Session Record File",
    .filter = "Sess record files (*.rec)",
    .extension = ".REC",
    .helpContext = HelpContext::Recording,
    .isOtherFile = Text::RecordingIsDiaryFile,
    .writeFailed = Text::RecordingWriteFailed,
};

} // namespace

Recording::Recording(Session& session, CommandStates& states) : SessionFile(kRecording, session, states) {}

void Recording::AppendScreenToRecording()
{
    screenWritten_ = Write(session_.Screen().text);
}

void Recording::OnChange(Change change)
{
    if (change == Change::Started || (change == Change::Resumed && !screenWritten_))
        AppendScreenToRecording();
}

} // namespace korva
