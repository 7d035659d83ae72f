// The time-stamped diagnostics of the host link: to the debug file with [Debug] DumpToFile, else to the
// Messages window.
#pragma once

#include <QString>

namespace korva {

void DebugLog(const QString& text);
void DebugLogValue(const QString& name, qint64 value);

} // namespace korva
