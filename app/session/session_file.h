// What the diary and the session recording share: a file that the user chooses, pauses, resumes and stops.
#pragma once

#include "app/commands/command_states.h"
#include "app/session/session.h"
#include "app/support/string_table.h"
#include "platform/desktop/help.h"

namespace korva {

struct SessionFileKind {
    Pane indicator;
    Command start;
    Command append;
    Command pause;
    Command resume;
    Command stop;
    const char* directoryKey;
    const char* title;
    const char* filter;
    const char* extension;
    HelpContext helpContext;
    Text isOtherFile;
    Text writeFailed;
};

enum class IfExists { Ask, Append };

// Empty when the user gives up. Otherwise the file exists, is not `otherFile`, and can be written.
QString ChooseDiaryFile(const SessionFileKind& kind, IfExists ifExists, const QString& otherFile,
                        QWidget* owner);

class SessionFile {
public:
    bool IsActive() const { return !path_.isEmpty() && !paused_; }
    const QString& Path() const { return path_; }

    // False for a command that is not this file's.
    bool OnCommand(Command command, const SessionFile& other);
    void Stop();

protected:
    enum class Change { Started, Pausing, Resumed, Stopping };

    SessionFile(const SessionFileKind& kind, Session& session, CommandStates& states);
    ~SessionFile() = default;

    // The file is active during the call.
    virtual void OnChange(Change change) = 0;
    virtual void UpdateCommandStates();
    // False, with nothing written, unless the file is active. A failure stops it and tells the user.
    bool Write(const QString& text);

    Session& session_;
    CommandStates& states_;

private:
    void Start(IfExists ifExists, const QString& otherFile);
    void Pause();
    void Resume();
    void Forget();

    const SessionFileKind& kind_;
    QString path_;
    bool paused_ = false;
};

} // namespace korva
