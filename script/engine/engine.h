// The one connection of the script engine, and what may be done in each of its states.
//
// Every wait dispatches events, so any member can be entered while another is running.
#pragma once

#include "include/dialview.h"
#include "script/engine/conversation.h"
#include "script/engine/matcher.h"
#include "script/engine/script_file.h"

namespace korva {

// Where DSR and the carrier come from: the connection itself, or a modem, which may move them while it takes
// its commands.
enum class SignalSource { Connection, Modem };

// The numbers appear in error reports.
enum class ConnectState {
    Idle = 1,
    DialInit,
    LinkInitialised,
    DialScript,
    ManualDial,
    Dialed,
    LogonScript,
    ManualLogon,
    HangingUp,
    HangupScriptDone,
    LineLost,
    LoggedOn,
};

class Engine {
public:
    // In dial.cpp.
    Result Dial(const ComDialRequest* request, bool hasErrorRecord);

    // In logon.cpp.
    Result Logon(const CommNetInfo* net);
    Result Relogon(const CommNetInfo* net);

    // In dialscpt.cpp.
    Result Send(const char* data, std::int16_t length);
    Result Receive(std::int16_t id, char* buffer, std::int16_t length);
    Result QueryLineStatus(std::int16_t id) const;
    Result GetErrorInfo(ComErrorInfo* out) const;
    Result SwitchCallback(const CallbackInfo* caller);
    Result SetManualStatus(ManualStatus kind);
    Result HoldReceive(bool hold);
    Result OnLinkEvent(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                       std::int16_t length);
    // Runs the hang-up script and closes the link. A script that is waiting ends with the abort code.
    Result HangUp(ComCode abortCode);
    // A hang-up, or the end of the hang-up script that is running.
    Result Stop();

private:
    Result RunDial(const ComDialRequest& request);
    void ShowDialProgress(const ComDialRequest& request, std::int16_t iconSet, bool brief);
    Result OpenLink(const ComDialRequest& request);

    Result RunLogon(const CommNetInfo& net, ScriptKind kind);
    Result RunLogonScript(const ScriptRequest& request);
    Result sendPostLogonString(QByteArrayView identifier);

    // Ends a dial or a logon that did not succeed, and gives its code.
    Result Abandon(Result outcome, const Fault& userStop, UiEnd end);
    Result doAbort(bool lineLost);
    bool IsDown() const;
    bool IsRunningScript() const;
    void Forward(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                 std::int16_t length);
    // Whether DSR going is the line going. A modem whose DSR follows the call holds it off while it takes
    // commands, so a modem's counts only once the dial script has ended.
    bool DsrCounts() const { return dialed_ || signalSource_ == SignalSource::Connection; }
    void OnLineStatus(ChcLineStatus status);
    // A failed read ends a script only when the line has gone with it.
    void OnReadFailed();
    void OnLineLost();
    Result OnData(QByteArrayView data);
    void ShowReceived(QByteArrayView shown);
    void ShowHeldBack() { ShowReceived(passwordMask_.Release()); }

    ConnectState state_ = ConnectState::Idle;
    bool inCallback_ = false;
    bool scriptRunning_ = false;
    CallbackInfo caller_{};
    QString directory_;
    QByteArray deviceKey_;
    QByteArray speedText_;
    bool ignoreCarrier_ = false;
    SignalSource signalSource_ = SignalSource::Connection;
    bool dialed_ = false; // the dial script has ended well, and from then on the carrier and DSR count
    ChcLineStatus lastLineStatus_ = 0;
    Link link_;
    Conversation signOn_;
    Conversation signOff_;
    PasswordMask passwordMask_;
};

} // namespace korva
