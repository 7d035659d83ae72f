// Puts the connection records and the script engine's failures into words.
#pragma once

#include "include/dialscpt.h"

#include <QString>

namespace korva {

// One message box, or two with [Debug] CommError on.
void ReportCommError(const ComErrorInfo& record, ComResult result);

// One line each for the Messages window. The password is never shown.
QString Describe(const CommInfo& comm);
QString Describe(const CommDialInfo& dial);
QString Describe(const CommNetInfo& net);

} // namespace korva
