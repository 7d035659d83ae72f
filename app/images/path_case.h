// Image paths are shown and made in one case throughout.
#pragma once

#include <QString>

namespace korva {

// A few letters, such as the sharp s, become others with their case, and the path would then lead elsewhere.
inline QString UnlessRespelled(const QString& recased, const QString& path)
{
    return recased.compare(path, Qt::CaseInsensitive) == 0 ? recased : path;
}

inline QString UpperCasePath(const QString& path)
{
    return UnlessRespelled(path.toUpper(), path);
}

inline QString LowerCasePath(const QString& path)
{
    return UnlessRespelled(path.toLower(), path);
}

} // namespace korva
