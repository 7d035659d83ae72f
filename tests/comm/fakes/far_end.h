// The right peer for each type of connection, entered in WIN.INI as its driver needs it.
#pragma once

#include "include/comm_records.h"
#include "tests/comm/fakes/peers.h"

#include <memory>
#include <string>

namespace korva::test {

struct FarEnd {
    explicit FarEnd(ConnectionType type);

    std::unique_ptr<ScriptedPeer> peer;
    // What a connection must name to reach it. A COM port is COM1.
    std::string serverName;
    std::string target;
};

// For the name of a test case.
std::string HandlerName(ConnectionType type);

} // namespace korva::test
