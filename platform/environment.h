// Expands the %NAME% references that configured paths may hold.
#pragma once

#include <QString>

#include <optional>

namespace korva {

inline constexpr int kMaxPathLength = 128;

enum class Expansion { Done = 0, NotSet = 32, TooLong = 33 };

// The name is compared without regard to case.
std::optional<QString> FindEnvironmentVariable(const QString& name);

// Changes the path only when the result is Done.
Expansion ExpandEnvironmentPath(QString& path);

} // namespace korva
