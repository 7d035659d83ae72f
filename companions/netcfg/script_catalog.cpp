#include "companions/netcfg/script_catalog.h"

#include <iterator>

namespace korva {
namespace {

// Empty when the key ends in no speed. The fastest is tried first, as "256000" also ends in "56000".
QString NetworkOf(const QString& logonKey)
{
    for (auto rate = std::rbegin(kBaudRates); rate != std::rend(kBaudRates); ++rate) {
        const QString speed = QString::number(*rate);
        if (logonKey.endsWith(speed))
            return logonKey.chopped(speed.size());
    }
    return {};
}

} // namespace

ScriptCatalog::ScriptCatalog(const Profile& comprefs)
    : modems_(comprefs.Keys("MODEM")), logonKeys_(comprefs.Keys("NETWORK INFO"))
{
    modems_.removeIf([](const QString& key) { return key.compare("ManualDial", Qt::CaseInsensitive) == 0; });
    for (const QString& key : std::as_const(logonKeys_)) {
        const QString network = NetworkOf(key);
        if (!network.isEmpty() && !networks_.contains(network, Qt::CaseInsensitive))
            networks_ << network;
    }
}

QList<BaudRate> ScriptCatalog::SpeedsOf(const QString& network) const
{
    QList<BaudRate> speeds;
    for (std::size_t code = 0; code < std::size(kBaudRates); ++code) {
        if (logonKeys_.contains(network + QString::number(kBaudRates[code]), Qt::CaseInsensitive))
            speeds << static_cast<BaudRate>(code);
    }
    return speeds;
}

} // namespace korva
