// Whole-file operations on DOS paths that succeed completely or say that they did not.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korva {

std::optional<QByteArray> ReadFile(const QString& dosPath);

// At every moment the file is the old one or the new one. A new file is readable by its owner only.
bool ReplaceFile(const QString& dosPath, const QByteArray& contents);

// Opens, appends and closes. A write that fails half-way is taken back, so trying again repeats nothing.
bool AppendToFile(const QString& dosPath, QByteArrayView bytes);

// Creates the file, or empties it.
bool TruncateFile(const QString& dosPath);

bool RemoveFile(const QString& dosPath);

} // namespace korva
