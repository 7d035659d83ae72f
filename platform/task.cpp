#include "platform/task.h"

#include "platform/drives.h"
#include "platform/installation.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace korva {

Task Task::Start(const QString& commandLine)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
    for (QString& argument : arguments) {
        if (IsAbsoluteDosPath(argument) && !DriveRoot(argument[0]).isEmpty())
            argument = ToNativePath(argument);
    }

    Task task;
    const QString program = FindProgram(name);
    if (program.isEmpty()) {
        const bool noDirectory =
            name.contains('\\') && !QFileInfo(ToNativePath(JoinPath(name, ".."))).isDir();
        task.error_ = noDirectory ? Error::PathNotFound : Error::FileNotFound;
    } else if (!QProcess::startDetached(program, arguments, {}, &task.processId_)) {
        task.processId_ = 0;
        task.error_ = Error::NotExecutable;
    }
    return task;
}

QString Task::FindProgram(const QString& name)
{
    QString path = name.startsWith('/') ? name : ToNativePath(name);
    if (IsSameFile(name, JoinPath(kProgramDirectory, "CLIENTCK.EXE")))
        path = InstalledProgram("clientck");
    if (QFileInfo(path).isFile())
        return path;
    const bool bareName = !name.contains('\\') && !name.contains('/');
    return bareName ? QStandardPaths::findExecutable(name) : QString();
}

bool Task::IsRunning() const
{
    // Signal 0 would also reach a process that has ended but that nobody has waited for yet.
    QFile status(QString("/proc/%1/stat").arg(processId_));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = status.readAll();
    const QByteArray state = fields.mid(fields.lastIndexOf(')') + 2, 1);
    return !state.isEmpty() && state != "Z" && state != "X";
}

} // namespace korva
