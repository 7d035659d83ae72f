/*
 * Keeps the list in two parallel sections of one file, where a name and its sealed ID share a
 * number. Saving numbers the entries afresh in list order.
 */
#include "companions/logonsel/id_list.h"

#include "platform/profile.h"
#include "platform/secrets.h"

namespace korva {
namespace {

// Both have the keys "0", "1", ...
constexpr char kNamesSection[] = "Names";
constexpr char kIdsSection[] = "IDs";

} // namespace

QList<LogonId> LoadLogonIds()
{
    const Profile file(kIdListPath);
    QList<LogonId> ids;
    // The size of the list so far serves as the key of the ID, so names must be numbered without
    // gaps.
    for (const QString& name : file.NumberedValues(kNamesSection))
        ids << LogonId{name, file.String(kIdsSection, QString::number(ids.size()))};
    return ids;
}

bool SaveLogonIds(const QList<LogonId>& ids)
{
    // Sealing happens on a copy and before the file is touched, so a failure changes neither.
    QList<LogonId> stored = ids;
    for (LogonId& entry : stored) {
        // Somebody has written this one into the file by hand.
        if (Unseal(entry.sealedId) == entry.sealedId) {
            const auto sealed = Seal(entry.sealedId);
            if (!sealed)
                return false;
            entry.sealedId = *sealed;
        }
    }
    return Profile(kIdListPath).Edit([&](IniText& text) {
        // Otherwise a shortened list would leave its old last entries behind.
        text.RemoveSection(kNamesSection);
        text.RemoveSection(kIdsSection);
        for (qsizetype index = 0; index < stored.size(); ++index) {
            text.Set(kNamesSection, QByteArray::number(index), stored[index].name.toUtf8());
            text.Set(kIdsSection, QByteArray::number(index), stored[index].sealedId.toUtf8());
        }
    });
}

} // namespace korva
