// KORUPGRD: completes drive C: from data/drive. It only ever adds: no file or key of the user's is replaced.
#include "include/korupgrd.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/installation.h"
#include "platform/profile.h"

#include <QDirIterator>

namespace korva {
namespace {

constexpr char kProductSection[] = "Korva/Velmo Version 4.0";

// Those that start out empty, and so are not in data/drive.
constexpr const char* kWorkDirectories[] = {"DIARY",  "DOWNLOAD", "IMAGES", "PRINT",
                                            "RECORD", "TABLES",   "TEMP"};

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ShippedFile(const QString& name)
{
    QFile file(InstalledData("drive/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// mkpath also succeeds when the directory is already there, so false means a path without a native
// form or a directory that could not be made.
bool CreateDirectory(const QString& dosPath)
{
    const QString path = ToNativePath(dosPath);
    return !path.isEmpty() && QDir().mkpath(path);
}

// A file that already exists at dosPath counts as success and is left alone, so a second run
// changes nothing. Otherwise the parent directory, reached through "..", is made before the file
// is written.
bool InstallFile(const QString& shippedName, const QString& dosPath)
{
    return QFileInfo::exists(ToNativePath(dosPath)) ||
           (CreateDirectory(JoinPath(dosPath, "..")) && ReplaceFile(dosPath, ShippedFile(shippedName)));
}

bool InstallMissingFiles(const QString& programDirectory)
{
    const QDir shipped(InstalledData("drive"));
    // Without data/drive the loop below finds nothing, so the result has to start as false.
    bool installed = shipped.exists();
    for (QDirIterator files(shipped.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = shipped.relativeFilePath(files.next());
        // &= still makes the call after an earlier failure, so one bad file does not keep the rest
        // from being installed.
        installed &= InstallFile(name, JoinPath("C:", name));
    }
    for (const char* name : kWorkDirectories)
        installed &= CreateDirectory(JoinPath(programDirectory, name));
    return installed;
}

// A WIN.INI that was there before lacks our keys.
bool CompleteWinIni(const QString& adminIni)
{
    // The shipped text and the three computed keys form one set of defaults. The edit below takes
    // a default where the user's value is absent or empty, so a "Version" that is already filled
    // in stays.
    IniText defaults(ShippedFile("WINDOWS/WIN.INI"));
    defaults.Set(kProductSection, "admin path", adminIni.toUtf8());
    defaults.Set(kProductSection, "Version", Profile(adminIni).String("Install", "Version").toUtf8());
    defaults.Set("drives", "H", QFile::encodeName(QDir::homePath()));

    return WinIni().Edit([&](IniText& winIni) {
        for (const QByteArray& section : defaults.Sections()) {
            for (const QByteArray& key : defaults.Keys(section)) {
                if (winIni.Value(section, key).value_or("").isEmpty())
                    winIni.Set(section, key, *defaults.Value(section, key));
            }
        }
    });
}

// The administrator may have placed a user's own files elsewhere, as on a network installation.
bool InstallRelocatedFiles(const Profile& admin)
{
    const IniText shipped(ShippedFile("KORVA/INI/ADMIN.INI"));
    bool installed = true;
    for (const QByteArray& key : shipped.Keys("ini paths")) {
        const QString usual = *shipped.Value("ini paths", key);
        QString configured = admin.String("ini paths", key);
        // Entries skipped here leave the result as it was: they do not count as failures.
        if (!IsAbsoluteDosPath(usual) || ExpandEnvironmentPath(configured) != Expansion::Done ||
            configured.isEmpty())
            continue;
        // Drops the drive, colon and backslash: "C:\KORVA\INI" becomes "KORVA/INI", its name below
        // data/drive.
        const QString name = usual.mid(3).replace('\\', '/');
        const QFileInfo source(InstalledData("drive/" + name));
        if (source.isFile()) {
            installed &= InstallFile(name, configured);
            continue;
        }
        // The name stands for a directory here. Its direct files are installed, without those of
        // subdirectories; a name that is not shipped gives an empty list.
        for (const QString& file : QDir(source.filePath()).entryList(QDir::Files))
            installed &= InstallFile(name + '/' + file, JoinPath(configured, file));
    }
    return installed;
}

} // namespace

std::int16_t FillInWinIni(const char* programDirectory, const char* adminIni)
{
    // The order matters: the first step may install the ADMIN.INI that the next two read. A step
    // that fails stops those after it.
    return InstallMissingFiles(programDirectory) && CompleteWinIni(adminIni) &&
           InstallRelocatedFiles(Profile(adminIni));
}

// A new version needs nothing that a repair does not: both add what is missing.
std::int16_t RunLanUpgrade(const char* programDirectory, std::int16_t /*versionChanged*/)
{
    const Profile admin(JoinPath(programDirectory, "INI\\ADMIN.INI"));
    // FillInWinIni keeps a version that is already there, so an upgrade has to overwrite it here.
    return FillInWinIni(programDirectory, admin.Path().toUtf8()) &&
           WinIni().Write(kProductSection, "Version", admin.String("Install", "Version"));
}

} // namespace korva
