#include "platform/profile.h"

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QFileInfo>

namespace korva {
namespace {

QStringList DecodeAll(const QByteArrayList& names)
{
    QStringList decoded;
    for (const QByteArray& name : names)
        decoded << DecodeText(name);
    return decoded;
}

} // namespace

QString Profile::String(const QString& section, const QString& key, const QString& fallback,
                        int maxLength) const
{
    const auto value = Load().Value(section.toUtf8(), key.toUtf8());
    return (value ? DecodeText(*value) : fallback).left(maxLength);
}

int Profile::Int(const QString& section, const QString& key, int fallback) const
{
    const QString value = String(section, key);
    return value.isEmpty() ? fallback : LeadingNumber(value);
}

bool Profile::Flag(const QString& section, const QString& key, bool fallback) const
{
    return Int(section, key, fallback) != 0;
}

QStringList Profile::NumberedValues(const QString& section, int maxLength) const
{
    const IniText text = Load();
    QStringList values;
    for (;;) {
        const auto value = text.Value(section.toUtf8(), QByteArray::number(values.size()));
        if (!value || value->isEmpty())
            return values;
        values << DecodeText(*value).left(maxLength);
    }
}

QStringList Profile::Sections() const
{
    return DecodeAll(Load().Sections());
}

QStringList Profile::Keys(const QString& section) const
{
    return DecodeAll(Load().Keys(section.toUtf8()));
}

IniText Profile::Load() const
{
    return IniText(ReadFile(path_).value_or(QByteArray()));
}

bool Profile::Write(const QString& section, const QString& key, const QString& value) const
{
    return Write(section, {{key, value}});
}

bool Profile::Write(const QString& section, const Entries& entries) const
{
    return Edit([&](IniText& text) {
        for (const auto& [key, value] : entries)
            text.Set(section.toUtf8(), key.toUtf8(), value.toUtf8());
    });
}

bool Profile::WriteInt(const QString& section, const QString& key, int value) const
{
    return Write(section, key, QString::number(value));
}

bool Profile::Remove(const QString& section, const QString& key) const
{
    return Edit([&](IniText& text) { text.Remove(section.toUtf8(), key.toUtf8()); });
}

bool Profile::Edit(const std::function<void(IniText&)>& change) const
{
    const auto before = ReadFile(path_);
    // Writing over a file that could not be read would lose all its other keys.
    if (!before && QFileInfo::exists(ToNativePath(path_)))
        return false;
    IniText text(before.value_or(QByteArray()));
    change(text);
    const QByteArray after = text.Contents();
    return after == before || ReplaceFile(path_, after);
}

Profile WinIni()
{
    return Profile(kWinIniPath);
}

} // namespace korva
