// The log files that the administrator can switch on. A log that cannot be written is skipped silently.
#pragma once

#include <QString>

namespace korva {

// To the file of [Debug] DebugFile.
void WriteDebugLine(const QString& text);
void WriteDebugNote(const QString& text);
// A note, but only while [Image Settings] ImageDebug is on.
void NoteForImageDebug(const QString& text);

// Each writes the text as it stands, and only while its log is on.
void WriteSessionLog(const QString& text);
void WriteDdeLog(const QString& text);

// Empties the log that the setting names, and switches it off when that fails.
void StartLog(QString& fileSetting);

} // namespace korva
