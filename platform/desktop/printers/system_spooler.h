// Loads SPOOLER when it is first needed.
#pragma once

#include "include/spooler.h"

namespace korva {

// Null when the module is missing.
const Spooler* SystemSpooler();

} // namespace korva
