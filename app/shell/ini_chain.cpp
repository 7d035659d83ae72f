#include "app/shell/ini_chain.h"

#include "app/shell/configured_path.h"
#include "app/shell/required_files.h"
#include "app/shell/splash_wnd.h"
#include "app/support/messages.h"
#include "app/support/programs.h"
#include "app/support/settings.h"
#include "include/korupgrd.h"
#include "platform/drives.h"
#include "platform/environment.h"

#include <optional>

namespace korva {
namespace {

using enum ConfiguredPath::Result;

constexpr int kMaxVersionLength = 14;

struct Link {
    const char* key;
    QString IniPaths::*path;
    PathKind kind = PathKind::File;
};

constexpr Link kLinks[] = {
    {"UserPreferences", &IniPaths::userPreferences},
    {"Session", &IniPaths::session},
    {"FileSetupDisplay", &IniPaths::display},
    {"DnldPrt", &IniPaths::downloadPrint},
    {"OptionsOff", &IniPaths::optionsOff},
    {"MacroSetup", &IniPaths::macros},
    {"ComSetupData", &IniPaths::commDirectory, PathKind::Directory},
    {"ImagePrefs", &IniPaths::imagePreferences},
};

ConfiguredPath InAdminIni(const char* key, PathKind kind = PathKind::File)
{
    return {AdminIni(), kIniPaths, key, kind};
}

// Of one kind only, when that is given.
Requirement RequireLinks(ConfiguredPath::Result tolerated, std::optional<PathKind> kind = {})
{
    for (const Link& link : kLinks) {
        if (kind && link.kind != *kind)
            continue;
        const Requirement result =
            RequireConfiguredPath(InAdminIni(link.key, link.kind), Paths().*link.path, tolerated);
        if (result != Requirement::Met)
            return result;
    }
    return Requirement::Met;
}

// Tolerated: something is missing that an upgrade may restore.
Requirement CheckInstallation()
{
    QString checkFile;
    // The files come before the directory here.
    Requirement result = RequireLinks(Missing, PathKind::File);
    if (result == Requirement::Met)
        result = RequireLinks(Missing, PathKind::Directory);
    if (result == Requirement::Met)
        result = RequireConfiguredPath(InAdminIni("CheckFile"), checkFile, Missing);
    if (result == Requirement::Met &&
        !MissingFiles(Profile(checkFile), {"COMM Files", "VBX Files"}).isEmpty())
        result = Requirement::Tolerated;
    return result;
}

template <typename Entry, typename Argument>
bool CallUpgradeLibrary(const char* name, Argument argument)
{
    const Module library = LoadLibraryWithMessage("KORUPGRD.DLL", "Network Upgrade");
    if (!library)
        return false;
    Entry* entry = nullptr;
    if (!library.Bind(entry, name))
        return Refuse(Text::UpgradeEntriesMissing);
    if (entry(kProgramDirectory, argument))
        return true;
    AppMessageBox(nullptr, FormatText(Text::InstallationFailed, DriveRoot('C')),
                  LoadText(Text::UpgradeError));
    return false;
}

bool CallFillInWinIni()
{
    return CallUpgradeLibrary<decltype(FillInWinIni)>("FillInWinIni", qUtf8Printable(Paths().admin));
}

bool RunNetworkUpgrade(Splash& splash, bool versionChanged)
{
    const bool splashWasShown = splash.IsShown();
    splash.Close();
    const bool upgraded = CallUpgradeLibrary<decltype(RunLanUpgrade)>("RunLanUpgrade", versionChanged);
    if (upgraded && splashWasShown)
        splash.Show();
    return upgraded;
}

bool ResolveAdminIni(Splash& splash)
{
    const QString defaultPath = JoinPath(kProgramDirectory, "ini\\admin.ini");
    const Requirement named =
        RequireConfiguredPath({WinIni(), kProductSection, "admin path"}, Paths().admin, Blank);
    if (named == Requirement::Fatal)
        return false;
    const bool firstRun = named == Requirement::Tolerated;
    if (firstRun)
        Paths().admin = defaultPath;

    if (AdminIni().Flag("Install", "LAN") && Paths().admin.compare(defaultPath, Qt::CaseInsensitive) == 0) {
        const QString installed = WinIni().String(kProductSection, "Version", {}, kMaxVersionLength);
        if (!firstRun && installed != AdminIni().String("Install", "Version", {}, kMaxVersionLength))
            return RunNetworkUpgrade(splash, true);
        if (const Requirement installation = CheckInstallation(); installation != Requirement::Met)
            return installation == Requirement::Tolerated && RunNetworkUpgrade(splash, false);
    }
    return !firstRun || CallFillInWinIni();
}

bool RequireCodecTables()
{
    const ConfiguredPath tables{WinIni(), "TPICTCOM", "TPCPATH", PathKind::Directory};
    QString expanded;
    if (RequireConfiguredPath(tables, expanded) != Requirement::Met)
        return false;
    // The decoder appends file names to the value as it stands.
    if (const QString written = tables.file.String(tables.section, tables.key); !written.endsWith('\\'))
        tables.file.Write(tables.section, tables.key, WithBackslash(written));
    return true;
}

bool ReadIniPaths()
{
    if (RequireLinks(Found) != Requirement::Met)
        return false;

    const QString written = AdminIni().String(kIniPaths, "ComSetupData", {}, kMaxPathLength);
    QString expanded = written;
    ExpandEnvironmentPath(expanded);
    Paths().commDirectoryAsWritten = expanded.endsWith('\\') ? written : written + '\\';

    return RequireConfiguredDirectory({AdminIni(), "temp directories", "image", PathKind::Directory},
                                      Paths().tempImageDirectory) &&
           RequireConfiguredDirectory({UserIni(), kUserSettings, "Images Path", PathKind::Directory},
                                      Paths().imagesDirectory) &&
           RequireCodecTables();
}

bool CheckRequiredFiles()
{
    QString checkFile;
    if (RequireConfiguredPath(InAdminIni("CheckFile"), checkFile) != Requirement::Met)
        return false;
    const QStringList missing =
        MissingFiles(Profile(checkFile), {"VBX Files", "COMM Files", "EXE Files", "DLL Files"});
    if (!missing.isEmpty())
        ShowMissingFiles(missing);
    return missing.isEmpty();
}

} // namespace

bool ReadIniChain(Splash& splash)
{
    return ResolveAdminIni(splash) && ReadIniPaths() &&
           (!AdminIni().Flag(kIniPaths, "DoCheckFile") || CheckRequiredFiles());
}

} // namespace korva
