/*
 * Takes the client from a sign-on command to an open connection and back. OnSignOn creates the
 * session window, OnBeforeSignOn may start a program and wait for it, and OnConnect runs the
 * logon. Connect is posted rather than called, and the user can close the window meanwhile, so the
 * later steps check session_ again. Disconnect serves a failed logon, an abort and a normal
 * sign-off alike. The flags in Status() and connecting_ keep the steps from overlapping.
 */
#include "app/shell/sign_on.h"

#include "app/session/child_frame.h"
#include "app/shell/logoff_dlg.h"
#include "app/shell/main_frame.h"
#include "app/shell/outside_programs.h"
#include "app/support/messages.h"
#include "app/support/settings.h"

namespace korva {

SignOnSequence::SignOnSequence(CMainFrame& frame) : frame_(frame)
{
    beforeProgramTimer_.setInterval(std::chrono::seconds(1));
    connect(&beforeProgramTimer_, &QTimer::timeout, this, &SignOnSequence::CheckBeforeProgram);
}

void SignOnSequence::SetDdeSignOnIds(const QString& logonId, const QString& clientId)
{
    ddeLogonId_ = logonId;
    ddeClientId_ = clientId;
}

bool SignOnSequence::OnCommand(Command command)
{
    switch (command) {
    case Command::SignOn:
        OnSignOn();
        return true;
    case Command::BeforeSignOn:
        OnBeforeSignOn();
        return true;
    case Command::Connect:
        OnConnect();
        return true;
    case Command::AbortSignOn:
        OnAbortSignOn();
        return true;
    default:
        return false;
    }
}

void SignOnSequence::OnSignOn()
{
    // The old window would take the stream, the busy state and even the line from a new one.
    if (sessionLingers_ && !Status().disconnecting) {
        // OnDismissedSessionClosed posts SignOn again. The DDE IDs are still in their members, so
        // the repeated command finds them.
        signOnDeferred_ = true;
        return;
    }
    // A refused SIGNON must not leave its ID behind for whoever signs on next.
    const QString logonId = std::exchange(ddeLogonId_, {});
    const QString clientId = std::exchange(ddeClientId_, {});
    if (Status().busy || session_ || connecting_ || frame_.Link().IsConnected())
        return Beep();

    frame_.UpdateDatePane();
    session_ = new CChildFrame(frame_, frame_.Stream(), frame_.Link());
    connect(session_, &CChildFrame::Closed, this, &SignOnSequence::OnSessionClosed);
    session_->SetDdeSignOnIds(logonId, clientId);
    frame_.DisableExit();

    // A logon ID that came by DDE skips the client validation. ValidationBeforeSignon counts as on
    // when it is not set, so Validation alone is enough.
    if (logonId.isEmpty() && UserIni().Flag(kUserSettings, "Validation") &&
        UserIni().Flag(kUserSettings, "ValidationBeforeSignon", true))
        session_->RunClientValidation(ValidationTime::BeforeSignOn);
    else
        OnBeforeSignOn();
}

void SignOnSequence::OnClientValidated(const std::optional<QString>& clientId)
{
    if (session_)
        session_->OnClientIdChosen(clientId);
}

void SignOnSequence::OnBeforeSignOn()
{
    if (!session_ || frame_.Link().IsConnected())
        return;
    Status().signOnRunning = true;
    beforeProgram_ = RunExecApplication("BeforeSignon");
    if (!beforeProgram_)
        return PostCommand(frame_, Command::Connect);
    // OnSignOn disabled Exit; it is available again while the outside program runs, and OnConnect
    // disables it once more.
    frame_.EnableExit();
    beforeProgramTimer_.start();
}

void SignOnSequence::CheckBeforeProgram()
{
    if (beforeProgram_.IsRunning())
        return;
    // Stopped first, so that Connect is posted only once.
    beforeProgramTimer_.stop();
    PostCommand(frame_, Command::Connect);
}

void SignOnSequence::OnConnect()
{
    if (!session_ || connecting_ || frame_.Link().IsConnected())
        return;
    Status().logonAnswered = false;
    frame_.DisableExit();
    connecting_ = true;
    const bool connected = frame_.Link().Connect(&frame_);
    connecting_ = false;
    Status().signOnRunning = false;
    if (!connected) {
        waiting_.clear();
        return Disconnect();
    }

    Status().online = true;
    frame_.SetOnlineState();
    frame_.EnableExit();
    while (!waiting_.empty()) {
        // Each action is taken off the queue before it runs. With A and B waiting, a C that A adds
        // goes behind B, because waiting_ still holds B; one added by the last action runs at
        // once.
        const auto action = std::move(waiting_.front());
        waiting_.pop_front();
        action();
    }
}

void SignOnSequence::OnAbortSignOn()
{
    AfterConnecting([this] { OnDisconnectRequest(AfterDisconnect::StayOpen); });
}

void SignOnSequence::AfterConnecting(std::function<void()> action)
{
    if (connecting_ || !waiting_.empty())
        waiting_.push_back(std::move(action));
    else
        action();
}

void SignOnSequence::OnSessionClosed()
{
    session_ = nullptr;
    // The user has closed the window before there was a connection to end.
    if (!Status().online)
        PostCommand(frame_, Command::AbortSignOn);
}

void SignOnSequence::DismissSession(CChildFrame& session)
{
    // Otherwise Closed would also reach OnSessionClosed, which could post an abort.
    session.disconnect(this);
    connect(&session, &CChildFrame::Closed, this, &SignOnSequence::OnDismissedSessionClosed);
    // Set before CloseSession, because Closed may arrive inside that call and clear it. If it is
    // still set afterwards, the window has stayed open and sessionWindowClosing records that.
    sessionLingers_ = true;
    session.CloseSession();
    Status().sessionWindowClosing |= sessionLingers_;
}

void SignOnSequence::OnDismissedSessionClosed()
{
    sessionLingers_ = false;
    if (std::exchange(signOnDeferred_, false))
        PostCommand(frame_, Command::SignOn);
}

void SignOnSequence::OnDisconnectRequest(AfterDisconnect after)
{
    if (Status().disconnecting)
        return;
    // Cleared first, so that the value tested below comes from this disconnect. A window that
    // lingers keeps the program from exiting.
    Status().sessionWindowClosing = false;
    Disconnect();
    if (after == AfterDisconnect::CloseIfConfigured && !Status().sessionWindowClosing &&
        UserIni().Flag(kUserSettings, "Signoff Close"))
        PostCommand(frame_, Command::Exit);
}

void SignOnSequence::Disconnect()
{
    LinkStatus& status = Status();
    if (std::exchange(status.disconnecting, true))
        return;
    status.busy = true;
    frame_.SetPaneText(Pane::Message, "Disconnecting");
    frame_.DisableExit();
    beforeProgramTimer_.stop();

    if (CChildFrame* session = std::exchange(session_, nullptr))
        DismissSession(*session);
    frame_.Stream().SetSessionWindow(nullptr);
    frame_.Stream().ResetOnDisconnect();
    frame_.OnCommand(Command::RetrieveImagesEnd);
    // The dialog runs its own event loop, so commands can arrive here; busy makes OnSignOn beep,
    // and disconnecting turns away a second disconnect.
    CLogoffDlg(frame_.Link(), &frame_).exec();

    status.online = false;
    status.signOnRunning = false;
    frame_.EnableExit();
    frame_.SetOfflineState();
    RunExecApplication("AfterSignoff");
    status.busy = false;
    status.disconnecting = false;
    status.disconnectRequested = false;
}

} // namespace korva
