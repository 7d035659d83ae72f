// The subscriber's stored Logon ID, sealed when the administrator has [Character Masking] Encryption on.
#pragma once

#include <QString>

namespace korva {

QString ReadLogonId();

// False when it could not be sealed or written; the stored ID is then as it was.
bool WriteLogonId(const QString& id);

} // namespace korva
