/*
 * Puts the local time before each text and picks the destination from the settings at each call,
 * so both kinds of line share one format.
 */
#include "app/host/stream_log.h"

#include "app/support/debug_log.h"
#include "app/support/message_lines.h"
#include "app/support/settings.h"

#include <QDateTime>

namespace korva {

void DebugLog(const QString& text)
{
    const QString line =
        QDateTime::currentDateTime().toString("[HH:mm:ss] dddd, MMMM dd, yyyy") + "::" + text;
    if (Settings().debug.DumpToFile)
        WriteDebugLine(line);
    else
        AddMessageLine(line);
}

void DebugLogValue(const QString& name, qint64 value)
{
    DebugLog(name + " = " + QString::number(value));
}

} // namespace korva
