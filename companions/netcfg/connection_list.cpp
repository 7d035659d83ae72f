#include "companions/netcfg/connection_list.h"

#include "include/text_field.h"
#include "platform/secrets.h"
#include "platform/text.h"

#include <algorithm>
#include <type_traits>

namespace korva {
namespace {

constexpr char kListSection[] = "Connections";
constexpr char kPasswordKey[] = "NetPassword";
constexpr QByteArrayView kSectionPrefix("Connection");

// Every field but the name and the password, with its key.
void ForEachPlainField(auto& connection, const auto& visit)
{
    visit("ConnectionType", connection.type);
    visit("CommPort", connection.comm.CommPort);
    visit("Baud", connection.comm.Baud);
    visit("Parity", connection.comm.Parity);
    visit("DataBits", connection.comm.DataBits);
    visit("StopBits", connection.comm.StopBits);
    visit("FlowControl", connection.comm.FlowControl);
    visit("uTimer", connection.comm.uTimer);
    visit("uTxBufferSize", connection.comm.uTxBufferSize);
    visit("uRcvBufferSize", connection.comm.uRcvBufferSize);
    visit("Reserved1", connection.comm.Reserved1);
    visit("Reserved2", connection.comm.Reserved2);
    visit("Reserved3", connection.comm.Reserved3);
    visit("DialMethod", connection.dial.DialMethod);
    visit("DialMode", connection.dial.DialMode);
    visit("IgnoreCarrier", connection.dial.IgnoreCarrier);
    visit("PhoneNumber", connection.dial.PhoneNumber);
    visit("ModemName", connection.dial.ModemName);
    visit("ServerName", connection.dial.ServerName);
    visit("Target", connection.dial.Target);
    visit("LogonMode", connection.net.LogonMode);
    visit("NetworkName", connection.net.NetworkName);
    visit("NetNodeAddr", connection.net.NetNodeAddr);
    visit("NetUserId", connection.net.NetUserId);
    visit("NetDotId", connection.net.NetDotId);
}

QByteArray SectionOf(ConnectionEntry entry)
{
    return kSectionPrefix.toByteArray() + QByteArray::number(entry);
}

QList<ConnectionEntry> EntriesIn(const IniText& text)
{
    QList<ConnectionEntry> entries;
    for (const QByteArray& section : text.Sections()) {
        const ConnectionEntry entry = section.mid(kSectionPrefix.size()).toInt();
        if (entry > 0 && section.compare(SectionOf(entry), Qt::CaseInsensitive) == 0)
            entries << entry;
    }
    return entries;
}

QString ValueOf(const IniText& text, const QByteArray& section, const char* key)
{
    return DecodeText(text.Value(section, key).value_or(""));
}

Connection ReadConnection(const IniText& text, const QByteArray& section)
{
    Connection connection;
    connection.name = ValueOf(text, section, "Name");
    ForEachPlainField(connection, [&]<typename Field>(const char* key, Field& field) {
        const QString value = ValueOf(text, section, key);
        if constexpr (std::is_array_v<Field>)
            SetField(field, value.toStdString());
        else
            field = static_cast<Field>(std::clamp(LeadingNumber(value), INT16_MIN, INT16_MAX));
    });
    SetField(connection.net.NetPassword, Unseal(ValueOf(text, section, kPasswordKey)).toStdString());
    return connection;
}

void WriteConnection(IniText& text, const QByteArray& section, const Connection& connection)
{
    text.Set(section, "Name", connection.name.toUtf8());
    ForEachPlainField(connection, [&]<typename Field>(const char* key, const Field& field) {
        if constexpr (std::is_array_v<Field>)
            text.Set(section, key, std::string(FieldText(field)).c_str());
        else
            text.Set(section, key, QByteArray::number(static_cast<int>(field)));
    });
}

void WritePassword(IniText& text, const QByteArray& section, const QString& sealed)
{
    // One that another user's key sealed reads as empty here, but is still good for that user.
    if (!sealed.isEmpty() || !Unseal(ValueOf(text, section, kPasswordKey)).isEmpty())
        text.Set(section, kPasswordKey, sealed.toUtf8());
}

} // namespace

ConnectionList LoadConnections(const Profile& file)
{
    const IniText text = file.Load();
    ConnectionList list;
    for (const ConnectionEntry entry : EntriesIn(text))
        list.connections[entry] = ReadConnection(text, SectionOf(entry));
    list.primary = LeadingNumber(ValueOf(text, kListSection, "Primary"));
    list.backup = LeadingNumber(ValueOf(text, kListSection, "Backup"));
    return list;
}

bool SaveConnections(const ConnectionList& list, const Profile& file)
{
    std::map<ConnectionEntry, QString> passwords;
    for (const auto& [entry, connection] : list.connections) {
        const auto sealed = Seal(DecodeText(FieldText(connection.net.NetPassword)));
        if (!sealed)
            return false;
        passwords[entry] = *sealed;
    }

    return file.Edit([&](IniText& text) {
        text.Set(kListSection, "Primary", QByteArray::number(list.primary));
        text.Set(kListSection, "Backup", QByteArray::number(list.backup));
        for (const ConnectionEntry entry : EntriesIn(text)) {
            if (!list.connections.contains(entry))
                text.RemoveSection(SectionOf(entry));
        }
        for (const auto& [entry, connection] : list.connections) {
            WriteConnection(text, SectionOf(entry), connection);
            WritePassword(text, SectionOf(entry), passwords[entry]);
        }
    });
}

} // namespace korva
