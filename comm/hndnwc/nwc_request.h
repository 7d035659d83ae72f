// What the NetWare Connect handler asks for on behalf of a connection: a service's name and its line
// settings.
#pragma once

#include "include/connmgr.h"
#include "platform/drivers/nasi.h"

namespace korva {

// Each part is cut to its own length.
NasiName NwcPattern(const CmcOpenParams& params);

// Whether all three parts are given.
bool NamesOneService(const CmcOpenParams& params);

NasiLine NwcLineOf(const CmcOpenParams& params);

} // namespace korva
