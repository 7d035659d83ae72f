/*
 * Appends UTF-8 text to log files whose names come from the settings; an empty name means that
 * nothing is written. WriteDebugLine looks its name up at each call, while the session and DDE
 * logs use names already held in Settings().
 */
#include "app/support/debug_log.h"

#include "app/support/settings.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace korva {
namespace {

void Append(const QString& file, const QString& text)
{
    if (!file.isEmpty())
        AppendToFile(file, text.toUtf8());
}

} // namespace

void WriteDebugLine(const QString& text)
{
    Append(AdminIni().String("Debug", "DebugFile", "c:\\kor40.err", kMaxPathLength), text + '\n');
}

void WriteDebugNote(const QString& text)
{
    WriteDebugLine("<< " + text + " >>");
}

void NoteForImageDebug(const QString& text)
{
    if (Settings().images.ImageDebug)
        WriteDebugNote(text);
}

void WriteSessionLog(const QString& text)
{
    Append(Settings().debug.SessionDebugFile, text);
}

void WriteDdeLog(const QString& text)
{
    Append(Settings().debug.DdeDebugFile, text);
}

void StartLog(QString& fileSetting)
{
    // The emptied name makes later writes to that log do nothing.
    if (!fileSetting.isEmpty() && !TruncateFile(fileSetting))
        fileSetting.clear();
}

} // namespace korva
