// Checks, takes apart and probes DOS paths, without talking to the user.
#pragma once

#include <QString>

#include <optional>

namespace korva {

enum class PathKind { File, Directory };

enum class PathFault {
    None = 0,
    TooLong = 1,
    DriveMissing = 2,
    DriveInvalid = 3,
    NotAbsolute = 4,
    FileNameEmpty = 5,
    DirectoryNameEmpty = 6,
    Blank = 7,
    FileNameBlank = 8,
    DriveUnavailable = 9,
    FileNameCharacter = 11,
    DirectoryNameCharacter = 12,
    FileNamePeriods = 13,
    DirectoryNamePeriods = 14,
    FileNameTooLong = 15,
    DirectoryNameTooLong = 16,
    FileExtensionTooLong = 17,
    DirectoryExtensionTooLong = 18,
    IsDirectory = 19,
};

// Whether it is an 8.3 name.
PathFault CheckFileNamePart(const QString& name);
// Whether it is an absolute path of 8.3 names on a usable drive.
PathFault CheckPathName(const QString& path, PathKind kind);

bool PathExists(const QString& path);
bool FileExists(const QString& path);
bool IsExistingDirectory(const QString& path);

enum class Access { Granted, Denied, Missing };
Access ReadAccess(const QString& file);
Access WriteAccess(const QString& file);

// Creates every missing level of an absolute path.
bool CreateDirectoryPath(const QString& path);

// Creates an empty file with a new name in the directory; empty when that fails.
QString MakeTempFileName(const QString& directory);

QString TrimBlanks(const QString& text);
// Without blanks around it or backslashes at its end, except that a root keeps its backslash.
QString NormalizeDirectory(const QString& path);
// Nothing for a path without a backslash.
std::optional<QString> GetDirectoryPart(const QString& path);
QString GetFileNamePart(const QString& path);
QString SetFileExtension(const QString& name, const QString& extension);
QString ChangeFileExtension(const QString& path, const QString& extension);

} // namespace korva
