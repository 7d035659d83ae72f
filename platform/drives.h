// The one place where DOS paths meet the native file system.
//
// Drive C: is $KORVA_HOME, and WIN.INI [drives] adds more. A path without a drive is on C:, and a relative
// one starts in the program directory.
#pragma once

#include <QList>
#include <QString>

namespace korva {

inline constexpr char kProgramDirectory[] = "C:\\KORVA";
inline constexpr char kWinIniPath[] = "C:\\WINDOWS\\WIN.INI";

// The native directory that is the root of a drive; empty when the letter names none.
QString DriveRoot(QChar letter);

// The letters of the drives whose root exists, in upper case and in order.
QList<QChar> AvailableDrives();

// Each name is matched to an existing one without regard to case, and otherwise stays as it is written.
// A final period is dropped, and ".." stops at the drive's root. Empty for an empty path or an unknown drive.
QString ToNativePath(const QString& dosPath);

// On the drive whose root is nearest to the file; empty when it is on none.
QString ToDosPath(const QString& nativePath);

// Whether the text begins like "C:\".
bool IsAbsoluteDosPath(const QString& text);

// Whether both paths lead to one file, however they are spelled. The file need not exist.
bool IsSameFile(const QString& dosPath, const QString& otherDosPath);

// Puts exactly one backslash between the two.
QString JoinPath(const QString& directory, const QString& name);

// Appends a backslash unless the path ends in one.
QString WithBackslash(const QString& directory);

} // namespace korva
