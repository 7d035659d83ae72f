// Reads a path from an INI file, and checks that it leads somewhere.
#pragma once

#include "app/support/path_names.h"
#include "platform/profile.h"

namespace korva {

struct ConfiguredPath {
    enum class Result { Found, Blank, NotExpanded, AccessDenied, Missing };

    Profile file;
    QString section;
    QString key;
    PathKind kind = PathKind::File;
};

// Stores the expanded path, an existing directory with a final backslash. Only NotExpanded has been
// explained.
ConfiguredPath::Result ReadConfiguredPath(const ConfiguredPath& source, QString& path);

enum class Requirement { Met, Tolerated, Fatal };

// Shows the fatal message for every result but Found and the tolerated one.
Requirement RequireConfiguredPath(const ConfiguredPath& source, QString& path,
                                  ConfiguredPath::Result tolerated = ConfiguredPath::Result::Found);

// Creates a directory that does not exist.
bool RequireConfiguredDirectory(const ConfiguredPath& source, QString& path);

} // namespace korva
