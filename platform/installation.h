// Where our own programs, libraries and data are, in the build tree as under any installation prefix.
#pragma once

#include <QString>

namespace korva {

// All are native paths.
QString InstalledProgram(const QString& name);
QString InstalledLibrary(const QString& fileName);
QString InstalledData(const QString& relativePath);

} // namespace korva
