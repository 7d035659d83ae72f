// Starts other programs, never through a shell. They live on when we end.
#pragma once

#include <QString>

namespace korva {

class Task {
public:
    enum class Error { None = 0, FileNotFound = 2, PathNotFound = 3, NotExecutable = 11 };

    Task() = default;

    // Blanks separate the words of the command line, except within double quotes. Arguments that are DOS
    // paths reach the program as native ones.
    static Task Start(const QString& commandLine);

    // The native path of a program named by a DOS path, by a native path, or by a bare name that $PATH
    // holds; empty when there is no such file. C:\KORVA\CLIENTCK.EXE is the installed clientck.
    static QString FindProgram(const QString& name);

    // Whether it was started.
    explicit operator bool() const { return processId_ != 0; }
    qint64 ProcessId() const { return processId_; }
    Error StartError() const { return error_; }
    bool IsRunning() const;
    // Whether the process is this task's own, or one that it started, itself or through others.
    bool IsAncestorOf(qint64 processId) const;

private:
    qint64 processId_ = 0;
    Error error_ = Error::None;
};

} // namespace korva
