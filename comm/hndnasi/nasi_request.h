// What the NASI handler asks for on behalf of a connection: a service's name and its line settings.
#pragma once

#include "include/connmgr.h"
#include "platform/drivers/nasi.h"

namespace korva {

// A part that is too long runs on into the next, as far as that leaves room for it.
NasiName NasiPattern(const CmcOpenParams& params);

NasiLine NasiLineOf(const CmcOpenParams& params);

} // namespace korva
