/*
 * Keeps the ID in the user INI, cut to kMaxLogonIdLength both ways; when Seal() gives nothing, the
 * write is skipped and the old entry stays.
 */
#include "app/support/logon_id.h"

#include "app/support/settings.h"
#include "include/logonsel.h"
#include "platform/secrets.h"

namespace korva {

QString ReadLogonId()
{
    return Unseal(UserIni().String(kUserSettings, "Logon ID")).left(kMaxLogonIdLength);
}

bool WriteLogonId(const QString& id)
{
    const QString plain = id.left(kMaxLogonIdLength);
    const std::optional<QString> stored = Settings().masking.Encryption ? Seal(plain) : plain;
    return stored && UserIni().Write(kUserSettings, "Logon ID", *stored);
}

} // namespace korva
