#include "app/support/path_prompts.h"

#include "app/support/messages.h"
#include "platform/environment.h"

#include <algorithm>

namespace korva {
namespace {

constexpr std::pair<PathFault, const char*> kReasons[] = {
    {PathFault::TooLong, "The path is too long."},
    {PathFault::DriveMissing, "The drive letter is missing (ex: 'c:')."},
    {PathFault::DriveInvalid, "The drive specified is invalid."},
    {PathFault::NotAbsolute, "The path must be an absolute path (ex: 'c:\\')."},
    {PathFault::FileNameEmpty, "The file name is of an invalid format."},
    {PathFault::DirectoryNameEmpty, "The directory name is of an invalid format."},
    {PathFault::Blank, "The path cannot be left blank."},
    {PathFault::FileNameBlank, "The file name cannot be left blank."},
    {PathFault::DriveUnavailable, "Make sure the remote drive is currently available."},
    {PathFault::FileNameCharacter, "The file name contains an invalid character."},
    {PathFault::DirectoryNameCharacter, "The directory name contains an invalid character."},
    {PathFault::FileNamePeriods, "The file name cannot have more than one period."},
    {PathFault::DirectoryNamePeriods, "A directory name cannot have more than one period."},
    {PathFault::FileNameTooLong, "The file name is too long."},
    {PathFault::DirectoryNameTooLong, "The directory name is too long."},
    {PathFault::FileExtensionTooLong, "The file name cannot have an extention longer than three characters."},
    {PathFault::DirectoryExtensionTooLong,
     "The directory name cannot have an extention longer than three characters."},
    {PathFault::IsDirectory, "A directory already exists with this name.  Please specify a file name."},
};

} // namespace

bool CheckEnvironmentPath(QString& path, QWidget* owner)
{
    const Expansion result = ExpandEnvironmentPath(path);
    if (result == Expansion::Done)
        return true;
    const Text reason = result == Expansion::NotSet ? Text::VariableNotSet : Text::ExpandedPathTooLong;
    ShowMessageText(LoadText(reason) + "\n\n" + path, owner);
    return false;
}

bool CheckPathNameWithMessage(const QString& path, PathKind kind, QWidget* owner)
{
    const auto* reason =
        std::ranges::find(kReasons, CheckPathName(path, kind), &std::pair<PathFault, const char*>::first);
    if (reason == std::end(kReasons))
        return true;
    const char* what = kind == PathKind::File ? "file" : "directory";
    AppMessageBox(owner, Format("The following %s name is invalid:\n%s\n\n%s", what, path, reason->second),
                  LoadText(Text::Warning));
    return false;
}

bool CheckDirectoryExists(const QString& directory, QWidget* owner)
{
    if (IsExistingDirectory(directory))
        return true;
    if (!CheckPathNameWithMessage(directory, PathKind::Directory, owner))
        return false;
    const QString question =
        "The following path does not exist:\n" + directory + "\n\nDo you wish to create this path?";
    if (AppMessageBox(owner, question, {}, BoxButtons::YesNo) != Answer::Yes)
        return false;
    if (CreateDirectoryPath(directory))
        return true;
    AppMessageBox(owner, "An error occurred attempting to create the following directory:\n" + directory,
                  "Error");
    return false;
}

bool CheckOutputFilePath(const QString& path, QWidget* owner)
{
    if (!CheckPathNameWithMessage(path, PathKind::File, owner) ||
        !CheckDirectoryExists(*GetDirectoryPart(path), owner))
        return false;
    // A name such as "." becomes a directory only now that its parent exists.
    if (!IsExistingDirectory(path))
        return true;
    AppMessageBox(owner,
                  "The following path is an existing directory:\n" + path + "\\\n\nThe file name is missing.",
                  LoadText(Text::Warning));
    return false;
}

} // namespace korva
