// HNDSOCK: the handler library for plain TCP.
#include "comm/hndsock/socket_slot.h"
#include "comm/skeleton/entry_points.h"

namespace korva {

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV WINSOCKETS DLL", "chcsocks"};
    return InitHandler<SocketSlot>(*block, kIdentity);
}

} // namespace korva
