// Turns the error number in a record into its text from connmgr.ini.
#pragma once

#include "include/connmgr.h"

#include <QString>

namespace korva {

// A message that is already a text stays as it is.
void LookupErrorText(CmcErrorInfo& error, const QString& iniPath);

} // namespace korva
