#include "platform/drives.h"

#include "platform/profile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace korva {
namespace {

bool HasDrive(const QString& path)
{
    return path.size() >= 2 && path[1] == ':';
}

QString HomeDrive()
{
    const QString home = qEnvironmentVariable("KORVA_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korva";
}

// The names that lead from the drive's root to the file.
QStringList NamesFromRoot(QString path)
{
    path.replace('/', '\\');
    const bool onHomeDrive = !HasDrive(path) || path[0].toUpper() == 'C';
    if (HasDrive(path))
        path.remove(0, 2);
    if (onHomeDrive && !path.startsWith('\\'))
        path = JoinPath(QString(kProgramDirectory).mid(2), path);

    QStringList names;
    for (QString name : path.split('\\')) {
        if (name == ".." && !names.isEmpty())
            names.removeLast();
        while (name.endsWith('.'))
            name.chop(1);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString MatchName(const QString& directory, const QString& name)
{
    if (QFileInfo::exists(directory + '/' + name))
        return name;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& entry : QDir(directory + '/').entryList(everything, QDir::Name)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

std::filesystem::path Resolved(const QString& nativePath)
{
    std::error_code ignored;
    return std::filesystem::weakly_canonical(QFile::encodeName(nativePath).toStdString(), ignored);
}

// The part of the path below the root, as a DOS path without a drive; null when it lies elsewhere.
QString Below(const QString& root, const QString& path)
{
    const QString prefix = root.endsWith('/') ? root : root + '/';
    if (!(path + '/').startsWith(prefix))
        return {};
    return '\\' + path.mid(prefix.size()).replace('/', '\\');
}

} // namespace

QString DriveRoot(QChar letter)
{
    letter = letter.toUpper();
    if (letter == 'C')
        return HomeDrive();
    if (letter < 'A' || letter > 'Z')
        return {};
    const QString root = WinIni().String("drives", letter);
    return root.startsWith('/') ? QDir::cleanPath(root) : QString();
}

QList<QChar> AvailableDrives()
{
    QList<QChar> letters;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        if (QFileInfo(DriveRoot(letter)).isDir())
            letters << letter;
    }
    return letters;
}

QString ToNativePath(const QString& dosPath)
{
    if (dosPath.isEmpty() || dosPath.contains(QChar::Null))
        return {};
    QString path = DriveRoot(HasDrive(dosPath) ? dosPath[0] : QChar('C'));
    if (path.isEmpty())
        return {};
    for (const QString& name : NamesFromRoot(dosPath)) {
        if (path == "/")
            path.clear();
        path += '/' + MatchName(path, name);
    }
    return path;
}

QString ToDosPath(const QString& nativePath)
{
    if (nativePath.isEmpty() || nativePath.contains('\\'))
        return {};
    const QString path = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    QString nearest;
    for (const QChar letter : AvailableDrives()) {
        const QString root = DriveRoot(letter);
        for (const QString& below : {Below(root, path), Below(QFileInfo(root).canonicalFilePath(), path)}) {
            const QString candidate = letter + (':' + below);
            if (!below.isNull() && (nearest.isEmpty() || candidate.size() < nearest.size()))
                nearest = candidate;
        }
    }
    return nearest;
}

bool IsAbsoluteDosPath(const QString& text)
{
    return text.size() >= 3 && text[0].isLetter() && text[1] == ':' && text[2] == '\\';
}

bool IsSameFile(const QString& dosPath, const QString& otherDosPath)
{
    const QString native = ToNativePath(dosPath);
    const QString otherNative = ToNativePath(otherDosPath);
    if (native.isEmpty() || otherNative.isEmpty())
        return false;
    std::error_code ignored;
    if (QFileInfo::exists(native) || QFileInfo::exists(otherNative))
        return std::filesystem::equivalent(Resolved(native), Resolved(otherNative), ignored);
    return native.compare(otherNative, Qt::CaseInsensitive) == 0;
}

QString JoinPath(const QString& directory, const QString& name)
{
    return WithBackslash(directory) + (name.startsWith('\\') ? name.mid(1) : name);
}

QString WithBackslash(const QString& directory)
{
    return directory.endsWith('\\') ? directory : directory + '\\';
}

} // namespace korva
