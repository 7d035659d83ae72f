// Keeps tests, benchmarks and fuzzers, and the programs that they start, away from the user's files.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

namespace korva::test {

// Points HOME, KORVA_HOME and the XDG directories into a temporary directory. Drive C: starts out empty, and
// there is no display, session bus or print server until one is started.
class Sandbox {
public:
    Sandbox();

    // The native path of something in the sandbox but outside drive C:.
    static QString Path(const QString& name);

private:
    QTemporaryDir directory_;
};

// Fills drive C: as a first run does.
void InstallDrive();

// Creates the file, and its directories.
void PutFile(const QString& dosPath, const QByteArray& contents);
// Empty when there is no such file.
QByteArray GetFile(const QString& dosPath);

// Dispatches events until the condition holds; false when it still does not after a generous time.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout = std::chrono::seconds(60));

struct ProgramResult {
    int exitCode; // -1 when it did not start or did not end normally
    QByteArray output;
    QByteArray errors;
};

// Runs a program to its end, dispatching events meanwhile.
ProgramResult Run(const QString& program, const QStringList& arguments);

// A program that runs beside the test, and ends with it however the test ends.
class Process : public QProcess {
public:
    Process();
    ~Process() override;

    // The first line that it prints, which is how a server tells its address.
    QString StartAndReadLine(const QString& program, const QStringList& arguments);
};

} // namespace korva::test
