#include "platform/drivers/endpoints.h"

#include "platform/profile.h"
#include "platform/pump.h"

#include <QHostInfo>

#include <cerrno>
#include <limits>

namespace korva {
namespace {

QList<QHostAddress> FindAddresses(const QString& name)
{
    if (QHostAddress dotted; dotted.setAddress(name))
        return {dotted};

    // A name server can take many seconds, during which the windows must stay alive.
    std::optional<QHostInfo> answer;
    QObject context;
    QHostInfo::lookupHost(name, &context, [&](const QHostInfo& host) { answer = host; });
    while (!answer)
        pumpMessages();
    return answer->addresses();
}

} // namespace

int Resolve(const Endpoint& endpoint, sockaddr_in& address)
{
    if (endpoint.port < 1 || endpoint.port > std::numeric_limits<in_port_t>::max())
        return EINVAL;
    for (const QHostAddress& found : FindAddresses(endpoint.host)) {
        if (found.protocol() == QHostAddress::IPv4Protocol) {
            address = {AF_INET, htons(endpoint.port), {htonl(found.toIPv4Address())}};
            return 0;
        }
    }
    return EHOSTUNREACH;
}

QList<NamedEndpoint> ReadEndpoints(const QString& section)
{
    QList<NamedEndpoint> entries;
    const Profile ini = WinIni();
    for (const QString& name : ini.Keys(section)) {
        const QString value = ini.String(section, name);
        const QString place = value.section(',', 0, 0);
        if (!place.isEmpty()) {
            entries << NamedEndpoint{name,
                                     {place.section(':', 0, 0).trimmed(), place.section(':', 1).toInt()},
                                     value.section(',', 1).trimmed().toLower()};
        }
    }
    return entries;
}

std::optional<Endpoint> FindEndpoint(const QString& section, const QString& name)
{
    for (const NamedEndpoint& entry : ReadEndpoints(section)) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.endpoint;
    }
    return std::nullopt;
}

} // namespace korva
