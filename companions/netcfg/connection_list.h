// The user's connections, and how connections.ini keeps them.
#pragma once

#include "include/netcfg.h"
#include "platform/profile.h"

#include <map>

namespace korva {

struct Connection {
    QString name;
    ConnectionType type{};
    CommInfo comm{};
    CommDialInfo dial{};
    CommNetInfo net{};
};

struct ConnectionList {
    std::map<ConnectionEntry, Connection> connections;
    ConnectionEntry primary = 0;
    ConnectionEntry backup = 0;
};

ConnectionList LoadConnections(const Profile& file);

// All or nothing. Comments and keys that are not ours stay.
bool SaveConnections(const ConnectionList& list, const Profile& file);

} // namespace korva
