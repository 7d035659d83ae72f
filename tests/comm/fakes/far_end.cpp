#include "tests/comm/fakes/far_end.h"

#include "tests/comm/fakes/acs_server.h"

namespace korva::test {

FarEnd::FarEnd(ConnectionType type)
{
    if (type == ConnectionType::Serial || type == ConnectionType::Int14) {
        peer = std::make_unique<PtyModem>();
        return;
    }
    if (type == ConnectionType::IbmAcs) {
        peer = std::make_unique<AcsServer>();
        serverName = AcsServer::kName;
        target = "LINE3";
        return;
    }

    auto host = std::make_unique<LoopbackPeer>();
    if (type == ConnectionType::Tcp || type == ConnectionType::Telnet) {
        serverName = "127.0.0.1";
        target = std::to_string(host->Port());
    } else {
        serverName = "office";
        if (type == ConnectionType::X25)
            EnterEndpoint("X.25", "OFFICE", host->Port());
        else
            EnterEndpoint("NASI", "OFFICE,MODEMS,LINE1", host->Port());
    }
    peer = std::move(host);
}

std::string HandlerName(ConnectionType type)
{
    constexpr const char* kNames[] = {"Serial",         "Telnet", "Tcp", "Nasi",
                                      "NetWareConnect", "IbmAcs", "X25", "Int14"};
    return kNames[static_cast<int>(type)];
}

} // namespace korva::test
