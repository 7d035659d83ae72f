// The engine once a connection stands: data in both directions, the loss of the line, and the hang-up.
#include "script/engine/engine.h"
#include "script/engine/progress.h"
#include "script/engine/script.h"

#include <QScopedValueRollback>

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr Fault kCannotReceive{5049, ComCode::CannotReceive, "COM_Receive"};
constexpr Fault kNoBuffer{5057, ComCode::InvalidArgument, "COM_Receive"};
constexpr Fault kCannotSend{5058, ComCode::CannotSend, "COM_Send"};
constexpr Fault kLostBeforeSend{5059, ComCode::CannotLogOn, "COM_Send"};
constexpr Fault kNoData{5060, ComCode::InvalidArgument, "COM_Send"};
constexpr Fault kNoLength{5061, ComCode::InvalidArgument, "COM_Send"};
constexpr Fault kStatusInCallback{5062, ComCode::InCallback, "COM_LineStatusChange"};
constexpr Fault kCannotSwitch{5049, ComCode::CannotSend, "COM_SwitchCallback"};
constexpr Fault kSwitchInCallback{5064, ComCode::InCallback, "COM_SwitchCallback"};
constexpr Fault kCallerGone{5065, ComCode::CallerFailed, "CMCCallback"};
constexpr Fault kCallerFailed{5066, ComCode::CallerFailed, "CMCCallback"};
constexpr Fault kHangUpInCallback{5067, ComCode::InCallback, "_hangUp"};
constexpr Fault kNoDeviceKey{5068, ComCode::NoDeviceKey, "doAbort"};

// A modem needs this long on the hook before it can dial again.
constexpr auto kPauseAfterHangUp = 4s;

// Once the line has gone, the hang-up script has nothing left to do, and the hang-up has succeeded.
constexpr ComCode kNothingToHangUp = ComCode::OutcomeDone;

} // namespace

Result Engine::Send(const char* data, std::int16_t length)
{
    using enum ConnectState;
    if (state_ == LineLost) {
        const Result result = Report(kLostBeforeSend);
        HangUp(ComCode::Aborted);
        return result;
    }
    if (state_ != LoggedOn && state_ != ManualDial && state_ != ManualLogon)
        return Report(kCannotSend, LoggedOn, ManualDial, ManualLogon, state_);
    if (!data)
        return Report(kNoData);
    if (length <= 0)
        return Report(kNoLength);

    const Result result = link_.Send({data, length}, "COM_Send");
    if (!result.IsOk())
        HangUp(ComCode::OutcomeAborted);
    return result;
}

Result Engine::Receive(std::int16_t id, char* buffer, std::int16_t length)
{
    if (state_ != ConnectState::LoggedOn)
        return Report(kCannotReceive, ConnectState::LoggedOn, state_);
    if (!buffer)
        return Report(kNoBuffer);
    return CheckManager(static_cast<CmcCode>(CMCRECEIVE(id, buffer, length)), id, "COM_Receive");
}

Result Engine::QueryLineStatus(std::int16_t id) const
{
    if (inCallback_)
        return Report(kStatusInCallback, inCallback_);
    ChcLineStatus status = 0;
    return {ComCode::Failed, CheckManager(CMCLINE_STATUS(id, &status), id, "COM_LineStatus").manager};
}

Result Engine::GetErrorInfo(ComErrorInfo* out) const
{
    if (inCallback_)
        return ComCode::InCallback;
    if (!out)
        return ComCode::InvalidArgument;
    *out = Errors().Info();
    Errors().Reset();
    return {};
}

Result Engine::SwitchCallback(const CallbackInfo* caller)
{
    if (state_ != ConnectState::LoggedOn) {
        Errors().Report(kCannotSwitch, {ToFormatArgument(ConnectState::LoggedOn), ToFormatArgument(state_)},
                        "ConnectState must be %d. ConnectState was %d");
        return kCannotSwitch.code;
    }
    return inCallback_ ? Report(kSwitchInCallback, inCallback_) : setGlobalCallbackInfo(caller_, caller);
}

Result Engine::SetManualStatus(ManualStatus kind)
{
    if (inCallback_)
        return ComCode::InCallback;
    if (IsDown() || state_ == ConnectState::LoggedOn)
        return {};
    if (kind != ManualStatus::Stop && kind != ManualStatus::LineLost)
        return ComCode::Failed;

    EnableStop(false);
    signOn_.abortCode = kind == ManualStatus::Stop ? ComCode::OutcomeStopped : ComCode::OutcomeAborted;
    if (!scriptRunning_)
        DIALVIEW_ENDUI(UiEnd::Hangup);
    return {};
}

Result Engine::HoldReceive(bool hold)
{
    // A failure here is no failure of the connection, and must not replace the report of one.
    const std::int16_t id = link_.Id();
    const CmcCode code = id == 0 ? CmcCode::NotOpen : CMCHOLDRECEIVE(id, hold);
    return code == CmcCode::Ok ? Result() : Result(ComCode::Failed, code);
}

Result Engine::OnLinkEvent(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                           std::int16_t length)
{
    const QScopedValueRollback inCallback(inCallback_, true);
    if (state_ == ConnectState::LoggedOn)
        Forward(id, event, code, data, length);
    else if (event == CMC_EVENT_LINE_STATUS)
        OnLineStatus(code);
    else if (event == CMC_EVENT_DATA)
        return OnData({data, length});
    else if (event < 0 && IsRunningScript())
        OnReadFailed();
    return ComCode::Failed;
}

void Engine::Forward(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                     std::int16_t length)
{
    ComResult answer = -1;
    if (IsAlive(caller_))
        answer = caller_.Proc(id, event, code, data, length);
    else
        Report(kCallerGone);
    if (EngineCode(answer) != ComCode::Ok && ManagerCode(answer) != 0) {
        Report(kCallerFailed, ManagerCode(answer), EngineCode(answer));
        state_ = ConnectState::LineLost;
    }
}

void Engine::OnLineStatus(ChcLineStatus status)
{
    const ChcLineStatus last = std::exchange(lastLineStatus_, status);
    const auto went = [&](ChcLineStatus line) { return (last & line) && !(status & line); };
    // A modem has no carrier until it has connected, and one that had it before it dialed drops it at its
    // reset or with its set-up; so the carrier counts only once the dial script has ended, and a modem's DSR
    // too. A host that closes a socket takes DSR and the carrier with it, while the socket can still be
    // written. A status of 0 is a line that has gone, or one whose status can no longer be read.
    const bool dropped =
        (last != 0 && status == 0) || (DsrCounts() && went(CHC_DSR)) || (dialed_ && went(CHC_DCD));
    if (!dropped || state_ == ConnectState::Idle || state_ == ConnectState::HangupScriptDone ||
        (ignoreCarrier_ && state_ != ConnectState::ManualLogon))
        return;
    OnLineLost();
}

void Engine::OnReadFailed()
{
    // A line error also comes without data, and is noise as long as the line is held: by DSR, or by any of
    // a modem's lines while it takes commands. A socket whose host has closed it keeps CTS alone. The handler
    // keeps the status read here, and raises no event for it. When the manager cannot ask, the last status
    // stands until the next failure.
    const ChcLineStatus status = link_.LineStatus().value_or(lastLineStatus_);
    OnLineStatus(status);
    if (!(status & (DsrCounts() ? CHC_DSR : kLineWorking)))
        OnLineLost();
}

void Engine::OnLineLost()
{
    // No answer can come any more, and a step without a timer would wait for ever.
    if (state_ == ConnectState::HangingUp) {
        if (!signOff_.IsAborted())
            signOff_.abortCode = kNothingToHangUp;
        return;
    }
    state_ = ConnectState::LineLost;
    if (!signOn_.IsAborted())
        signOn_.abortCode = ComCode::OutcomeAborted;
}

Result Engine::OnData(QByteArrayView data)
{
    ShowReceived(passwordMask_.Apply(data));
    (state_ == ConnectState::HangingUp ? signOff_ : signOn_).Hear(data);
    return IsRunningScript() ? ComCode::Ok : ComCode::Failed;
}

void Engine::ShowReceived(QByteArrayView shown)
{
    if (!shown.isEmpty())
        DIALVIEW_UPDATEMANUALUI(CMC_EVENT_DATA, shown.size(), shown.data());
}

Result Engine::Abandon(Result outcome, const Fault& userStop, UiEnd end)
{
    const bool stopped = outcome == ComCode::OutcomeStopped;
    const Result result = stopped ? Report(userStop) : mapScriptResult(outcome);
    Errors().setGlobErrorInfoFromResult(result);
    DIALVIEW_UPDATEUI(stopped ? Progress::UserStop : Progress::Failure,
                      end == UiEnd::Logon ? ProgressValue::Failed : ProgressValue::Started);
    HangUp(stopped ? ComCode::OutcomeStopped : ComCode::OutcomeAborted);
    DIALVIEW_ENDUI(end);
    return result;
}

Result Engine::HangUp(ComCode abortCode)
{
    if (IsDown()) {
        if (state_ != ConnectState::HangingUp)
            DIALVIEW_ENDUI(UiEnd::Hangup);
        return {};
    }
    if (inCallback_)
        return Report(kHangUpInCallback, inCallback_);

    // Calls that are refused while this waits reset the record, which must keep the reason for the hang-up.
    ErrorRecord kept = Errors();
    EnableStop(false);
    signOn_.abortCode = abortCode;
    const ConnectState before = std::exchange(state_, ConnectState::HangingUp);
    const Result result =
        before == ConnectState::DialInit ? Result() : doAbort(before == ConnectState::LineLost);
    if (!kept.HoldsError() && !result.IsOk())
        kept = Errors();

    link_.Close();
    waitTicks(kPauseAfterHangUp);
    ShowHeldBack();
    DIALVIEW_ENDUI(UiEnd::Hangup);
    passwordMask_ = PasswordMask();
    state_ = ConnectState::Idle;
    Errors() = kept;
    return result;
}

Result Engine::Stop()
{
    if (state_ != ConnectState::HangingUp)
        return HangUp(ComCode::OutcomeStopped);
    if (!signOff_.IsAborted())
        signOff_.abortCode = ComCode::OutcomeStopped;
    return {};
}

Result Engine::doAbort(bool lineLost)
{
    if (deviceKey_.isEmpty())
        return Report(kNoDeviceKey);
    signOff_ = {&link_, signOn_.owner};
    if (lineLost)
        signOff_.abortCode = kNothingToHangUp;
    Script script;
    Result result = script.buildScript({ScriptKind::Hangup, directory_, deviceKey_});
    if (result.IsOk())
        result = mapScriptResult(script.executeScript(signOff_));
    state_ = ConnectState::HangupScriptDone;
    return result;
}

bool Engine::IsDown() const
{
    return state_ == ConnectState::Idle || state_ == ConnectState::HangingUp ||
           state_ == ConnectState::HangupScriptDone;
}

bool Engine::IsRunningScript() const
{
    using enum ConnectState;
    return state_ == DialScript || state_ == ManualDial || state_ == LogonScript || state_ == ManualLogon ||
           state_ == HangingUp;
}

} // namespace korva
