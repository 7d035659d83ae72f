// The exports that all handler libraries share. Each library defines only CHCINIT, as a call of InitHandler.
#pragma once

#include "comm/skeleton/handler.h"
#include "include/handler_exports.h"

#include <memory>

namespace korva {

using HandlerFactory = std::unique_ptr<Handler> (*)(CmcConnection&, const HandlerIdentity&);

// The identity must live as long as the library.
CmcCode TakeSlot(CmcConnection& block, const HandlerIdentity& identity, HandlerFactory make);

template <typename Transport>
CmcCode InitHandler(CmcConnection& block, const HandlerIdentity& identity)
{
    return TakeSlot(block, identity, [](auto&... arguments) -> std::unique_ptr<Handler> {
        return std::make_unique<Transport>(arguments...);
    });
}

} // namespace korva
