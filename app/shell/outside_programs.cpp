/*
 * Starts outside programs from command lines kept in the settings and closes other programs'
 * windows by title. The text editor comes from the user's settings; the tutorial, the programs run
 * around a sign-on and the titles to close come from the administrator's. The functions share no
 * state, and RunExecApplication hands its Task back, so the caller decides whether to wait for the
 * program.
 */
#include "app/shell/outside_programs.h"

#include "app/support/file_dialog.h"
#include "app/support/path_prompts.h"
#include "app/support/programs.h"
#include "app/support/settings.h"
#include "app/support/string_table.h"
#include "platform/desktop/help.h"
#include "platform/desktop/x11.h"
#include "platform/environment.h"

namespace korva {
namespace {

constexpr int kMaxTitleLength = 149;

// As one word of a command line, whatever it holds.
QString Quoted(QString word)
{
    // Each quotation mark inside becomes three and the whole is wrapped in a pair, so a"b turns
    // into "a"""b" and spaces do not split the word.
    return '"' + word.replace('"', R"(""")") + '"';
}

} // namespace

void OpenTextFile(QWidget* owner)
{
    QString directory = UserIni().String(kUserSettings, "Notepad Path", {}, kMaxPathLength);
    if (!CheckEnvironmentPath(directory, owner))
        directory.clear();
    // A refused directory above only costs the dialog its starting place, but a refused editor
    // ends the command before a file is asked for.
    QString editor = UserIni().String("Misc Settings", "Editor", {}, kMaxPathLength);
    if (!CheckEnvironmentPath(editor, owner))
        return;

    const QString file =
        ChooseFile({.title = "Select the File to Open",
                    .filters = {"Text files (*.txt)", "Data files (*.dat)", "All files (*.*)"},
                    .mode = FileChoice::Mode::ExistingOrNew,
                    .directory = NormalizeDirectory(directory),
                    .helpContext = HelpContext::Files},
                   owner);
    // Without an editor the file itself would be taken for the program.
    if (!file.isEmpty())
        RunProgram((editor.isEmpty() ? "xdg-open" : editor) + ' ' + Quoted(file), "specified editor", owner);
}

void RunTutorial(QWidget* owner)
{
    const QString commandLine = AdminIni().String("Tutorial", "CommandLine", {}, kMaxPathLength);
    if (commandLine.isEmpty())
        ShowHelpTopic(HelpContext::Imaging);
    else
        RunProgram(commandLine, LoadText(Text::Tutorial), owner);
}

Task RunExecApplication(const QString& key)
{
    const int show = AdminIni().Int("Exec Applications", "Show");
    Task task = Task::Start(AdminIni().String("Exec Applications", key, {}, kMaxPathLength));
    // 0 hides the windows, 1 and 2 both minimize them, and other numbers, negative ones included,
    // show them normally.
    ShowWindowsOf(task, show == 0                ? WindowShow::Hidden
                        : show == 1 || show == 2 ? WindowShow::Minimized
                                                 : WindowShow::Normal);
    return task;
}

void CloseApplications()
{
    for (const QString& title : AdminIni().NumberedValues("Close Applications", kMaxTitleLength))
        CloseWindowByTitle(title);
}

} // namespace korva
