#include "platform/desktop/icons.h"

#include "platform/installation.h"

#include <QCoreApplication>
#include <QHash>

namespace korva {

QIcon LoadIcon(const QString& name)
{
    // Qt keeps the renderings of each QIcon apart, so one made anew for every window would fill its cache.
    static QHash<QString, QIcon> loaded;
    if (loaded.isEmpty())
        qAddPostRoutine([] { loaded.clear(); });
    if (!loaded.contains(name))
        loaded.insert(name, QIcon(InstalledData("icons/" + name + ".svg")));
    return loaded.value(name);
}

} // namespace korva
