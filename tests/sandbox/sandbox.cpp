/*
 * Gives the test process an environment of its own and the helpers that work inside it. The
 * constructor sets environment variables for the whole process, so it has to run before the other
 * helpers, and programs started later inherit them. The file helpers take DOS paths, and a failed
 * set-up step ends the program through qFatal. Waiting rests on WaitFor, which pumps events, so
 * timers and sockets go on while Run waits for a program.
 */
#include "tests/sandbox/sandbox.h"

#include "include/korupgrd.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/pump.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <sys/prctl.h>

namespace korva::test {

Sandbox::Sandbox()
{
    const std::pair<const char*, const char*> directories[] = {
        {"HOME", "home"},          {"KORVA_HOME", "c"},        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"}, {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& [variable, name] : directories) {
        QDir(directory_.path()).mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(directory_.filePath(name)));
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(directory_.filePath("cache")));
    // Nothing is made at this path or the next, so a client fails to connect instead of finding
    // the user's own bus or print server.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(directory_.filePath("no-bus")));
    qputenv("CUPS_SERVER", QFile::encodeName(directory_.filePath("no-print-server")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(variable);
}

QString Sandbox::Path(const QString& name)
{
    // The runtime directory lies directly below the sandbox, so one step up is its root:
    // /tmp/x/run/../log becomes /tmp/x/log.
    return QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/../" + name);
}

void InstallDrive()
{
    const Module upgrade("KORUPGRD.DLL");
    decltype(FillInWinIni)* fillInWinIni = nullptr;
    if (!upgrade.Bind(fillInWinIni, "FillInWinIni") ||
        !fillInWinIni(kProgramDirectory, "C:\\KORVA\\INI\\ADMIN.INI"))
        qFatal("Drive C: could not be installed");
}

void PutFile(const QString& dosPath, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(ToNativePath(dosPath)).path());
    if (!TruncateFile(dosPath) || !AppendToFile(dosPath, contents))
        qFatal("%s could not be written", qPrintable(dosPath));
}

QByteArray GetFile(const QString& dosPath)
{
    return ReadFile(dosPath).value_or(QByteArray());
}

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    return PumpUntil(
        [&] {
            // Outside exec() nothing else carries out deleteLater().
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return condition();
        },
        timeout);
}

ProgramResult Run(const QString& program, const QStringList& arguments)
{
    Process process;
    process.start(program, arguments);
    // waitForFinished(0) looks without blocking. A program that failed to start does not finish,
    // so its state ends the wait, which would else last a minute.
    const bool ended =
        WaitFor([&] { return process.waitForFinished(0) || process.state() == QProcess::NotRunning; });
    const bool normal =
        ended && process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit;
    return {normal ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

Process::Process()
{
    // Runs in the child before the program is loaded. The kernel then sends SIGTERM when the
    // parent thread ends, even in a crash, where no destructor runs.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

Process::~Process()
{
    constexpr int kGraceMilliseconds = 3000;
    terminate();
    if (!waitForFinished(kGraceMilliseconds)) {
        kill();
        waitForFinished();
    }
}

QString Process::StartAndReadLine(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    // A line can arrive in pieces. The wait fails when the program ends or stays silent for 30
    // seconds, the default.
    while (!canReadLine() && waitForReadyRead()) {
    }
    if (!canReadLine())
        qFatal("%s did not start: %s", qPrintable(program), readAllStandardError().constData());
    return readLine().trimmed();
}

} // namespace korva::test
