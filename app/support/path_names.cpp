/*
 * Checks, takes apart and builds DOS path names, and answers questions about the files they stand
 * for. CheckPathName() works from the outside in: length, drive, then each name between the
 * backslashes, and returns the first fault it meets. The string functions further down work on the
 * text alone, while those that touch the disk first convert the path with ToNativePath(). The two
 * groups meet in MakeTempFileName(), which tidies the directory before joining a name to it.
 */
#include "app/support/path_names.h"

#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/text.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>

namespace korva {
namespace {

constexpr int kMaxBaseLength = 8;
constexpr int kMaxExtensionLength = 3;
// The length of a drive's root, such as "C:\".
constexpr int kRootLength = 3;

// Limited to ASCII, since isLetter() alone would also accept accented and non-Latin letters.
bool IsLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}

// The period is allowed here; how many there are is checked in CheckFileNamePart(). Blanks and
// backslashes are not allowed.
bool IsNameCharacter(QChar c)
{
    return IsLetter(c) || QStringView(u"0123456789.`@~!#$%^&()_-{}'").contains(c);
}

PathFault CheckComponent(const QString& name, PathKind kind)
{
    // Twelve characters, 8 + 1 + 3, are the most a name can have. A longer one is reported as too
    // long even if it also has a forbidden character.
    const bool tooLong = name.size() > kMaxBaseLength + 1 + kMaxExtensionLength;
    const PathFault fault = tooLong ? PathFault::FileNameTooLong : CheckFileNamePart(name);
    // Each fault of a file name is followed by its twin for directories.
    const bool twin = fault != PathFault::None && kind == PathKind::Directory;
    // This relies on the order of the PathFault values: a directory fault must stay directly after
    // the file fault it mirrors.
    return twin ? static_cast<PathFault>(static_cast<int>(fault) + 1) : fault;
}

// Goes from the letter to the disk, so the fault names the first thing wrong: no drive given, no
// such drive, drive not reachable, or a path that does not start at the root.
PathFault CheckRoot(const QString& path)
{
    if (path.size() < 2 || path[1] != ':')
        return PathFault::DriveMissing;
    if (!IsLetter(path[0]) || DriveRoot(path[0]).isEmpty())
        return PathFault::DriveInvalid;
    if (!QFileInfo(DriveRoot(path[0])).isDir())
        return PathFault::DriveUnavailable;
    return IsAbsoluteDosPath(path) ? PathFault::None : PathFault::NotAbsolute;
}

Access AccessTo(const QString& file, bool (QFileInfo::*permitted)() const)
{
    const QFileInfo info(ToNativePath(file));
    if (!info.exists())
        return Access::Missing;
    // A directory is denied even when its permissions would allow the access, because callers ask
    // about files.
    return !info.isDir() && (info.*permitted)() ? Access::Granted : Access::Denied;
}

} // namespace

// "REPORT.TXT" passes, "A.B.C" has too many periods, and "REPORT.TEXT" has too long an extension.
// The period is optional, and the base may be empty, as in ".TXT".
PathFault CheckFileNamePart(const QString& name)
{
    if (name.isEmpty())
        return PathFault::FileNameEmpty;
    if (!std::ranges::all_of(name, IsNameCharacter))
        return PathFault::FileNameCharacter;
    if (name.count('.') > 1)
        return PathFault::FileNamePeriods;
    if (name.section('.', 0, 0).size() > kMaxBaseLength)
        return PathFault::FileNameTooLong;
    return name.section('.', 1).size() > kMaxExtensionLength ? PathFault::FileExtensionTooLong
                                                             : PathFault::None;
}

PathFault CheckPathName(const QString& path, PathKind kind)
{
    if (path.isEmpty())
        return PathFault::Blank;
    if (path.size() > kMaxPathLength)
        return PathFault::TooLong;
    if (const PathFault fault = CheckRoot(path); fault != PathFault::None)
        return fault;
    // A file path must end in a name, and that name must not belong to a directory. The file
    // itself need not exist.
    if (kind == PathKind::File && path.endsWith('\\'))
        return PathFault::FileNameBlank;
    if (kind == PathKind::File && IsExistingDirectory(path))
        return PathFault::IsDirectory;

    QStringList names = path.mid(kRootLength).split('\\');
    // A final backslash leaves an empty last name, which is dropped; the root "C:\" then has no
    // names left to check and passes. An empty name in the middle, as in "C:\A\\B", stays and is
    // reported.
    if (names.last().isEmpty())
        names.removeLast();
    for (qsizetype index = 0; index < names.size(); ++index) {
        // In "C:\DATA\LOG.TXT" the name DATA is checked as a directory, and LOG.TXT as the kind
        // asked for.
        const PathFault fault =
            CheckComponent(names[index], index == names.size() - 1 ? kind : PathKind::Directory);
        if (fault != PathFault::None)
            return fault;
    }
    return PathFault::None;
}

bool PathExists(const QString& path)
{
    return QFileInfo::exists(ToNativePath(path));
}

bool FileExists(const QString& path)
{
    return PathExists(path) && !IsExistingDirectory(path);
}

// Blanks around the path are ignored here, which PathExists() does not do.
bool IsExistingDirectory(const QString& path)
{
    return QFileInfo(ToNativePath(TrimBlanks(path))).isDir();
}

Access ReadAccess(const QString& file)
{
    return AccessTo(file, &QFileInfo::isReadable);
}

Access WriteAccess(const QString& file)
{
    return AccessTo(file, &QFileInfo::isWritable);
}

bool CreateDirectoryPath(const QString& path)
{
    // mkpath() creates missing parents as well, so for a path with a drive the root must exist
    // beforehand. A path that starts with a backslash is taken as rooted without that test.
    const bool rooted =
        path.startsWith('\\') || (IsAbsoluteDosPath(path) && PathExists(path.left(kRootLength)));
    return rooted && QDir().mkpath(ToNativePath(path));
}

// Also creates the file, empty, which reserves the name; the caller has to fill or remove it. The
// result is empty when the directory does not exist or 100 attempts fail.
QString MakeTempFileName(const QString& directory)
{
    constexpr int kAttempts = 100;
    constexpr int kNames = 100000;
    for (int attempt = 0; attempt < kAttempts && IsExistingDirectory(directory); ++attempt) {
        // Padding to five digits gives eight characters, the longest base allowed: 42 becomes
        // "tmp00042".
        const QString name = Format("tmp%05d", QRandomGenerator::global()->bounded(kNames));
        const QString path = JoinPath(NormalizeDirectory(directory), name);
        // NewOnly fails if the file exists, so testing for the name and taking it are one step.
        if (QFile(ToNativePath(path)).open(QIODevice::NewOnly))
            return path;
    }
    return {};
}

// Removes spaces at both ends; tabs and inner spaces stay.
QString TrimBlanks(const QString& text)
{
    QStringView rest = text;
    while (rest.endsWith(' '))
        rest.chop(1);
    while (rest.startsWith(' '))
        rest = rest.sliced(1);
    return rest.toString();
}

QString NormalizeDirectory(const QString& path)
{
    QString directory = TrimBlanks(path);
    while (directory.endsWith('\\'))
        directory.chop(1);
    // The loop above also strips the backslash of a root, so it is put back: "C:\" becomes "C:"
    // and then "C:\" again, while "C:\DATA\" ends as "C:\DATA". An empty path becomes "\".
    const bool isRoot = directory.isEmpty() || (directory.size() == 2 && directory[1] == ':');
    return isRoot ? directory + '\\' : directory;
}

std::optional<QString> GetDirectoryPart(const QString& path)
{
    const qsizetype last = path.lastIndexOf('\\');
    if (last < 0)
        return std::nullopt;
    // When the sole backslash is the root's, it is kept: "C:\A.TXT" gives "C:\", but "C:\D\A.TXT"
    // gives "C:\D".
    return path.left(path.indexOf('\\') == last ? last + 1 : last);
}

// Without a backslash the name starts after the drive's colon, so "C:A.TXT" gives "A.TXT". A path
// that ends in a backslash gives an empty name.
QString GetFileNamePart(const QString& path)
{
    return path.section(path.contains('\\') ? '\\' : ':', -1);
}

// Replaces what follows the last period, or appends when there is none. The extension is passed
// without its period.
QString SetFileExtension(const QString& name, const QString& extension)
{
    return name.left(name.contains('.') ? name.lastIndexOf('.') : name.size()) + '.' + extension;
}

QString ChangeFileExtension(const QString& path, const QString& extension)
{
    // The name is split off first so that a period in a directory is not taken for the
    // extension's: "C:\V1.0\README" with "TXT" becomes "C:\V1.0\README.TXT".
    const QString name = GetFileNamePart(path);
    return path.chopped(name.size()) + SetFileExtension(name, extension);
}

} // namespace korva
