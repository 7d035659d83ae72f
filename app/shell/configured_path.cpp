/*
 * Reads a path from an INI entry, expands it and checks that it leads to a readable file or an
 * existing directory. ReadConfiguredPath only reports the result. RequireConfiguredPath turns it
 * into a verdict and shows the fatal message, and RequireConfiguredDirectory adds one attempt to
 * create what is missing. The path is stored on failure too, because the message and the creation
 * use it.
 */
#include "app/shell/configured_path.h"

#include "app/support/messages.h"
#include "app/support/path_prompts.h"
#include "platform/drives.h"
#include "platform/environment.h"

namespace korva {
namespace {

using enum ConfiguredPath::Result;

void ShowFatalIniMessage(const ConfiguredPath& source, const QString& path, ConfiguredPath::Result result)
{
    // Here the file itself is the trouble, so its path is shown. The other messages point to the
    // INI entry that has to be corrected.
    if (result == AccessDenied)
        return ShowMessageText("Fatal Error: You do not have permission to access file.\n\nFilename: " +
                               path);
    const QString subject =
        source.kind == PathKind::File ? "Fatal Error: Filename" : "Fatal Error: Directory";
    const char* fault = result == Blank ? " specified in an INI file is blank.\n"
                                        : " specified in an INI file does not exist.\n";
    ShowMessageText(subject + fault + "\nINI File: \t" + source.file.Path() + "\nSection: \t[" +
                    source.section + "]\nLabel: \t" + source.key);
}

} // namespace

ConfiguredPath::Result ReadConfiguredPath(const ConfiguredPath& source, QString& path)
{
    path = source.file.String(source.section, source.key, {}, kMaxPathLength);
    if (path.isEmpty())
        return Blank;
    if (!CheckEnvironmentPath(path))
        return NotExpanded;
    if (source.kind == PathKind::File) {
        const Access access = ReadAccess(path);
        // Access that is neither granted nor denied is reported as a missing file.
        return access == Access::Granted ? Found : access == Access::Denied ? AccessDenied : Missing;
    }
    if (!IsExistingDirectory(path))
        return Missing;
    // The backslash is added only once the directory is known to exist, so after Missing the path
    // lacks it.
    path = WithBackslash(path);
    return Found;
}

Requirement RequireConfiguredPath(const ConfiguredPath& source, QString& path,
                                  ConfiguredPath::Result tolerated)
{
    const ConfiguredPath::Result result = ReadConfiguredPath(source, path);
    // Found is tested first, so the default for the tolerated result, which is also Found,
    // tolerates nothing.
    if (result == Found)
        return Requirement::Met;
    if (result == tolerated)
        return Requirement::Tolerated;
    if (result != NotExpanded)
        ShowFatalIniMessage(source, path, result);
    return Requirement::Fatal;
}

bool RequireConfiguredDirectory(const ConfiguredPath& source, QString& path)
{
    // Missing is tolerated on this first pass, so no message appears before the creation has been
    // tried.
    const Requirement requirement = RequireConfiguredPath(source, path, Missing);
    if (requirement != Requirement::Tolerated)
        return requirement == Requirement::Met;
    // The outcome of the creation is judged by the second check. It reads the entry again, adds
    // the backslash, and shows the fatal message if the directory is still missing.
    CreateDirectoryPath(path);
    return RequireConfiguredPath(source, path) == Requirement::Met;
}

} // namespace korva
