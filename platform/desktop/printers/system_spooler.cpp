/*
 * Looks up GetSpooler on each call, in a module object that the first call creates.
 */
#include "platform/desktop/printers/system_spooler.h"

#include "platform/module.h"

namespace korva {

const Spooler* SystemSpooler()
{
    static const Module module(kSpoolerLibrary);
    decltype(GetSpooler)* getSpooler = nullptr;
    return module.Bind(getSpooler, "GetSpooler") ? getSpooler() : nullptr;
}

} // namespace korva
