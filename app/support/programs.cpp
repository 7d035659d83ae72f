#include "app/support/programs.h"

#include "app/support/messages.h"

#include <QProcess>

namespace korva {
namespace {

QString ExplainCode(const char* service, int code)
{
    return Format(
        "%s error code = %d\n\nPlease refer to your windows documentation for more information about the "
        "specific %s error code.",
        service, code, service);
}

} // namespace

Task RunProgram(const QString& commandLine, const QString& what, QWidget* owner)
{
    const Task task = Task::Start(commandLine);
    if (task)
        return task;

    QString text = "Error executing the " + what + " program.\n";
    const QString program = QProcess::splitCommand(commandLine).value(0);
    if (task.StartError() == Task::Error::FileNotFound)
        text += "\nFile was not found:  " + program;
    else if (task.StartError() == Task::Error::PathNotFound)
        text += "\nPath was not found:  " + program;
    else
        text += ExplainCode("WinExec", static_cast<int>(task.StartError()));
    AppMessageBox(owner, text, "WinExec Error");
    return task;
}

Module LoadLibraryWithMessage(const QString& fileName, const QString& what)
{
    Module module(fileName);
    if (!module) {
        const QString reason = module.LoadError() == Module::Error::FileNotFound
                                   ? "\nFile was not found:  " + fileName
                                   : ExplainCode("LoadLibrary", static_cast<int>(module.LoadError()));
        AppMessageBox(nullptr, "Error loading the " + what + " library.\n" + reason);
    }
    return module;
}

} // namespace korva
