// An INI file on a drive. Every read sees what is on disk now, and every write replaces the file atomically.
#pragma once

#include "platform/ini_text.h"

#include <QStringList>

#include <functional>
#include <limits>
#include <utility>

namespace korva {

class Profile {
public:
    static constexpr int kAnyLength = std::numeric_limits<int>::max();
    using Entries = QList<std::pair<QString, QString>>;

    explicit Profile(QString dosPath) : path_(std::move(dosPath)) {}

    const QString& Path() const { return path_; }

    // The fallback stands in for a missing key, not for an empty value.
    QString String(const QString& section, const QString& key, const QString& fallback = {},
                   int maxLength = kAnyLength) const;
    // The number that the value begins with, or 0; the fallback when the value is missing or empty.
    int Int(const QString& section, const QString& key, int fallback = 0) const;
    bool Flag(const QString& section, const QString& key, bool fallback = false) const;
    // The values of the keys "0", "1", ... up to the first that is missing or empty.
    QStringList NumberedValues(const QString& section, int maxLength = kAnyLength) const;
    QStringList Sections() const;
    QStringList Keys(const QString& section) const;

    // The whole file, for many reads at once or for values that must stay bytes. Empty when unreadable.
    IniText Load() const;

    // False when the file could not be replaced. A new file is readable by its owner only.
    bool Write(const QString& section, const QString& key, const QString& value) const;
    bool Write(const QString& section, const Entries& entries) const;
    bool WriteInt(const QString& section, const QString& key, int value) const;
    bool Remove(const QString& section, const QString& key) const;
    // Several changes that reach the disk together or not at all.
    bool Edit(const std::function<void(IniText&)>& change) const;

private:
    QString path_;
};

Profile WinIni();

} // namespace korva
