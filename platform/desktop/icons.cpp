#include "platform/desktop/icons.h"

#include "platform/installation.h"

namespace korva {

QIcon LoadIcon(const QString& name)
{
    return QIcon(InstalledData("icons/" + name + ".svg"));
}

} // namespace korva
