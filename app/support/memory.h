// Whether the system has room for another decoded image.
#pragma once

#include <QtGlobal>

namespace korva {

// In bytes.
qint64 AvailableMemory();

bool CheckFreeMemory();

} // namespace korva
