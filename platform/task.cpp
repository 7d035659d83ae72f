#include "platform/task.h"

#include "platform/drives.h"
#include "platform/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace korva {
namespace {

// The fields of /proc/PID/stat from the state on, or empty once the process is gone. The name in parentheses
// before them may hold blanks.
QList<QByteArray> StatusFields(qint64 processId)
{
    QFile status(QString("/proc/%1/stat").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = status.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

} // namespace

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
    const QByteArray state = StatusFields(processId_).value(0);
    return !state.isEmpty() && state != "Z" && state != "X";
}

bool Task::IsAncestorOf(qint64 processId) const
{
    // Against a loop of parents, which a process that is replaced under our eyes could make.
    constexpr int kMostGenerations = 64;
    for (int generation = 0; processId > 1 && generation < kMostGenerations; ++generation) {
        if (processId == processId_)
            return true;
        processId = StatusFields(processId).value(1).toLongLong();
    }
    return false;
}

} // namespace korva
