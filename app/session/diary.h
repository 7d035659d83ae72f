// The diary: a file of dated entries for the commands sent, and of text that the user copies into it.
#pragma once

#include "app/session/session_file.h"

namespace korva {

class Diary final : public SessionFile {
public:
    Diary(Session& session, CommandStates& states);

    // These write only while the diary is active.
    bool AddDiaryEntry(const QString& text);
    bool AddDiaryLines(const QStringList& lines);
    void CopyToDiary();

    void UpdateCommandStates() override;

private:
    void OnChange(Change change) override;
};

// For when no diary is being kept: asks for a diary file, other than the session's recording file, and
// appends the lines as entries.
bool SaveLinesToDiary(const QStringList& lines, const QString& recordingFile);

} // namespace korva
