// The modems and networks for which comprefs.ini names a script.
#pragma once

#include "include/comm_records.h"
#include "platform/profile.h"

namespace korva {

class ScriptCatalog {
public:
    explicit ScriptCatalog(const Profile& comprefs);

    const QStringList& Modems() const { return modems_; }
    const QStringList& Networks() const { return networks_; }
    // Those at which the network has a logon script, slowest first.
    QList<BaudRate> SpeedsOf(const QString& network) const;

private:
    QStringList modems_;
    QStringList logonKeys_;
    QStringList networks_;
};

} // namespace korva
