// The steps from Sign On to being on line, and back. Each step posts the next to the main frame.
#pragma once

#include "app/commands/command.h"
#include "platform/task.h"

#include <QTimer>

#include <deque>
#include <functional>

namespace korva {

class CChildFrame;
class CMainFrame;

class SignOnSequence : public QObject {
public:
    explicit SignOnSequence(CMainFrame& frame);

    // Null while there is none, and once it has been closed.
    CChildFrame* SessionWindow() const { return session_; }
    // For the next Sign On only.
    void SetDdeSignOnIds(const QString& logonId, const QString& clientId);

    // False for a command that is not a step.
    bool OnCommand(Command command);
    void OnClientValidated(const std::optional<QString>& clientId);
    void OnDisconnectRequest(AfterDisconnect after);
    void Disconnect();

    // The link cannot be used or hung up from inside its own logon, so what concerns it waits for the end of
    // that, in order. After a failed attempt it is dropped.
    void AfterConnecting(std::function<void()> action);

private:
    void OnSignOn();
    void OnBeforeSignOn();
    void OnConnect();
    void OnAbortSignOn();
    void OnSessionClosed();
    void DismissSession(CChildFrame& session);
    void OnDismissedSessionClosed();
    void CheckBeforeProgram();

    CMainFrame& frame_;
    CChildFrame* session_ = nullptr;
    // The window of the last session is still there, because a question about its images is open.
    bool sessionLingers_ = false;
    bool signOnDeferred_ = false;
    QString ddeLogonId_;
    QString ddeClientId_;
    Task beforeProgram_;
    QTimer beforeProgramTimer_;
    bool connecting_ = false;
    std::deque<std::function<void()>> waiting_;
};

} // namespace korva
