// Where a name leads on the network, and the sections of WIN.INI that tell the drivers so.
#pragma once

#include <QList>
#include <QString>

#include <netinet/in.h>
#include <optional>

namespace korva {

struct Endpoint {
    QString host;
    int port = 0;
};

// Gives 0 or an errno. Dispatches events while a name server is being asked.
int Resolve(const Endpoint& endpoint, sockaddr_in& address);

// One line of a driver's section: name=host:port, and perhaps a comma and an option.
struct NamedEndpoint {
    QString name;
    Endpoint endpoint;
    QString option;
};

// In the order of the file. A driver whose section names no endpoint is not present.
QList<NamedEndpoint> ReadEndpoints(const QString& section);

// Case is ignored.
std::optional<Endpoint> FindEndpoint(const QString& section, const QString& name);

} // namespace korva
