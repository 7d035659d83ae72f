// The user's logon IDs, and how LOGONSEL.INI keeps them.
#pragma once

#include <QList>
#include <QString>

namespace korva {

inline constexpr char kIdListPath[] = "C:\\KORVA\\INI\\LOGONSEL.INI";

// The ID stays sealed until it is chosen, so one that this user cannot open survives an edit of the list.
struct LogonId {
    QString name;
    QString sealedId;
};

QList<LogonId> LoadLogonIds();

// All or nothing.
bool SaveLogonIds(const QList<LogonId>& ids);

} // namespace korva
