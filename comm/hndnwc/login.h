// The login to the NetWare Connect name service, with the settings that connmgr.ini keeps for it.
#pragma once

#include <QString>

namespace korva {

inline constexpr int kLoggedIn = 1;

// With the stored values or by the dialog, as Autologin says. Any other result is the reason for the failure.
int LogIn(const QString& iniPath);

} // namespace korva
