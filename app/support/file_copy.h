// Copies a file, and tells why when it cannot.
#pragma once

#include <QString>

namespace korva {

enum class FileError { None, NotFound, DiskFull, Other };

// The target appears, or is replaced, only once the copy is whole.
FileError CopyFileContents(const QString& source, const QString& target);

} // namespace korva
