/*
 * Runs the life of a file to which the session's text is written. The path and the paused flag are
 * its whole state: no path means stopped, and a path means active unless paused. OnCommand leads
 * to a transition, which refreshes the command states and tells the derived class through
 * OnChange. Write appends to the file, and a failure there drops the path.
 */
#include "app/session/session_file.h"

#include "app/output/file_exists_dlg.h"
#include "app/session/research_commands.h"
#include "app/support/file_dialog.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/files.h"

#include <QWidget>

namespace korva {
namespace {

enum class Verdict { Accepted, ChooseAgain, GiveUp };

// An ended message box gives up, so that the loop in ChooseDiaryFile does not open yet another
// dialog. Any other answer leads back to the file choice.
Verdict Reject(Text reason, QWidget* owner)
{
    return AppMessageBoxById(owner, reason) == Answer::Ended ? Verdict::GiveUp : Verdict::ChooseAgain;
}

Verdict PrepareFile(const QString& path, IfExists ifExists, QWidget* owner)
{
    if (IsExistingDirectory(path))
        return Reject(Text::CannotAccessFile, owner);
    const Access access = WriteAccess(path);
    if (access == Access::Denied)
        return Reject(Text::NoWritePermission, owner);

    // Append stands unless the user is asked, which happens only for a writable file in Ask mode.
    // A file that does not exist yet therefore goes straight on.
    FileExistsChoice choice = FileExistsChoice::Append;
    if (access == Access::Granted && ifExists == IfExists::Ask)
        choice = RunFileExistsDlg(path, Text::FileExists, owner);
    if (choice == FileExistsChoice::Rename)
        return Verdict::ChooseAgain;
    if (choice != FileExistsChoice::Append && choice != FileExistsChoice::Replace)
        return Verdict::GiveUp;
    // Appending nothing keeps the contents, yet shows whether the file can be opened.
    const bool opened = choice == FileExistsChoice::Replace ? TruncateFile(path) : AppendToFile(path, {});
    return opened ? Verdict::Accepted : Reject(Text::CannotOpenFile, owner);
}

} // namespace

QString ChooseDiaryFile(const SessionFileKind& kind, IfExists ifExists, const QString& otherFile,
                        QWidget* owner)
{
    QString directory = UserIni().String(kUserSettings, kind.directoryKey, {}, kMaxPathLength);
    ExpandEnvironmentPath(directory);
    const FileChoice choice{.title = kind.title,
                            .filters = {kind.filter},
                            .mode = FileChoice::Mode::ExistingOrNew,
                            .directory = NormalizeDirectory(directory),
                            .helpContext = kind.helpContext};
    for (;;) {
        QString path = ChooseFile(choice, owner);
        if (path.isEmpty())
            return {};
        // Only the name part is tested, so a dot in a directory name does not count: "notes" gets
        // the extension, "notes.txt" keeps its own. This comes before the checks, so that they see
        // the final name.
        if (!GetFileNamePart(path).contains('.'))
            path += kind.extension;
        const bool inUse = !otherFile.isEmpty() && IsSameFile(path, otherFile);
        const Verdict verdict = inUse ? Reject(kind.isOtherFile, owner) : PrepareFile(path, ifExists, owner);
        if (verdict != Verdict::ChooseAgain)
            return verdict == Verdict::Accepted ? path : QString();
    }
}

SessionFile::SessionFile(const SessionFileKind& kind, Session& session, CommandStates& states)
    : session_(session), states_(states), kind_(kind)
{
}

bool SessionFile::OnCommand(Command command, const SessionFile& other)
{
    // The other file keeps its path while it is paused, so a paused file cannot be chosen here
    // either.
    if (command == kind_.start || command == kind_.append)
        return UnlessBusy(
            [&] { Start(command == kind_.start ? IfExists::Ask : IfExists::Append, other.Path()); });
    if (command == kind_.pause)
        return UnlessBusy([this] { Pause(); });
    if (command == kind_.resume)
        return UnlessBusy([this] { Resume(); });
    // Unlike the other commands, Stop does not go through UnlessBusy.
    if (command == kind_.stop)
        Stop();
    return command == kind_.stop;
}

void SessionFile::Start(IfExists ifExists, const QString& otherFile)
{
    const QString path = ChooseDiaryFile(kind_, ifExists, otherFile, &session_.Window());
    // The session can go offline while the dialogs are open, and then nothing is started.
    if (path.isEmpty() || !Status().online)
        return;
    path_ = path;
    paused_ = false;
    UpdateCommandStates();
    OnChange(Change::Started);
}

void SessionFile::Pause()
{
    if (!IsActive())
        return;
    // The derived class may still write here, so the flag is set only afterwards. If that write
    // fails, Forget has cleared the path, and the file must end up stopped, not paused.
    OnChange(Change::Pausing);
    paused_ = !path_.isEmpty();
    UpdateCommandStates();
}

void SessionFile::Resume()
{
    // Clearing the flag first makes the file active again before OnChange runs.
    if (!std::exchange(paused_, false))
        return;
    UpdateCommandStates();
    OnChange(Change::Resumed);
}

void SessionFile::Stop()
{
    if (path_.isEmpty())
        return;
    // A paused file becomes active once more, so that the derived class can write during Stopping.
    // The path is dropped only after that.
    paused_ = false;
    OnChange(Change::Stopping);
    Forget();
}

void SessionFile::Forget()
{
    path_.clear();
    UpdateCommandStates();
}

void SessionFile::UpdateCommandStates()
{
    const WindowId window = &session_.Window();
    states_.SetWindowStatusIndicator(window, kind_.indicator, IsActive());
    // The toggle command stands for whichever of the two applies next: Resume while paused,
    // otherwise Pause.
    states_.SetToggleCommand(window, paused_ ? kind_.resume : kind_.pause);
    states_.SetCommandEnabled(window, kind_.start, path_.isEmpty());
    states_.SetCommandEnabled(window, kind_.append, path_.isEmpty());
    states_.SetCommandEnabled(window, kind_.stop, !path_.isEmpty());
    states_.SetCommandEnabled(window, kind_.pause, IsActive());
    states_.SetCommandEnabled(window, kind_.resume, paused_);
    states_.ApplyCommandStates(window);
}

bool SessionFile::Write(const QString& text)
{
    if (!IsActive())
        return false;
    if (AppendToFile(path_, text.toUtf8()))
        return true;
    // Forgetting comes before the message, so that a Write made while it is open finds no active
    // file. Stop would not do here, because its Stopping notice could write to the failed file
    // again.
    Forget();
    return Refuse(kind_.writeFailed, &session_.Window());
}

} // namespace korva
