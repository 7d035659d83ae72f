// The engine's logon and relogon: runs the network's script, then tells the host what kind of client this is.
#include "include/text_field.h"
#include "script/engine/engine.h"
#include "script/engine/progress.h"
#include "script/engine/script.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korva {
namespace {

constexpr Fault kNoNetInfo{5004, ComCode::InvalidArgument, "COM_Logon"};
constexpr Fault kBadLogonMode{5038, ComCode::InvalidArgument, "COM_Logon"};
constexpr Fault kNotDialed{5049, ComCode::CannotLogOn, "COM_Logon"};
constexpr Fault kLostBeforeLogon{5051, ComCode::CannotLogOn, "COM_Logon"};
constexpr Fault kUserStop{5053, ComCode::UserStopped, "COM_Logon", kForUser};
constexpr Fault kNotLoggedOn{5049, ComCode::CannotLogOn, "COM_Relogon"};
constexpr Fault kLostBeforeRelogon{5051, ComCode::Aborted, "COM_Relogon"};
constexpr Fault kRelogonInCallback{5054, ComCode::InCallback, "COM_Relogon"};

Result validateLogonParams(const CommNetInfo* net)
{
    if (!net)
        return Report(kNoNetInfo);
    return IsUpTo(net->LogonMode, LogonMode::Manual) ? Result() : Report(kBadLogonMode, net->LogonMode);
}

} // namespace

Result Engine::Logon(const CommNetInfo* net)
{
    // Runs on every way out, the early returns included, and after the dialogs have been ended.
    const QScopeGuard giveFocus([this] {
        if (signOn_.owner)
            signOn_.owner->activateWindow();
    });
    // Tested before the general state check, which would refuse the call without going through
    // Abandon.
    if (state_ == ConnectState::LineLost)
        return Abandon(Report(kLostBeforeLogon), kUserStop, UiEnd::Logon);
    // Only reported, without Abandon, so that a call at the wrong moment does not end a dial or
    // logon that is under way.
    if (state_ != ConnectState::Dialed)
        return Report(kNotDialed, ConnectState::Dialed, state_);

    Result result = validateLogonParams(net);
    if (result.IsOk()) {
        DIALVIEW_UPDATEUI(Progress::Network, ProgressValue::Started);
        ShowText(UiText::NetworkName, FieldText(net->NetworkName));
        result = RunLogon(*net, ScriptKind::Logon);
    }
    if (!result.IsOk())
        return Abandon(result, kUserStop, UiEnd::Logon);
    DIALVIEW_ENDUI(UiEnd::Logon);
    return result;
}

Result Engine::Relogon(const CommNetInfo* net)
{
    if (inCallback_)
        return Report(kRelogonInCallback, inCallback_);
    if (state_ == ConnectState::LineLost)
        return Abandon(Report(kLostBeforeRelogon), kUserStop, UiEnd::Hangup);
    if (state_ != ConnectState::LoggedOn)
        return Report(kNotLoggedOn, ConnectState::LoggedOn, state_);

    // Empties what earlier traffic may have left, so that the new script starts without it. Logon
    // has no such step.
    signOn_.unheard.clear();
    Result result = validateLogonParams(net);
    if (result.IsOk())
        result = RunLogon(*net, ScriptKind::Relogon);
    if (!result.IsOk())
        return Abandon(result, kUserStop, UiEnd::Hangup).code;
    // A manual relogon has opened the progress dialog too, and with it disabled the owner.
    DIALVIEW_ENDUI(UiEnd::Logon);
    return result;
}

Result Engine::RunLogon(const CommNetInfo& net, ScriptKind kind)
{
    // Events dispatched during the script can enter other members, which then find this flag set.
    // It gets its earlier value back on every way out.
    const QScopedValueRollback running(scriptRunning_, true);
    // A new mask also drops bytes that the previous one still held back.
    passwordMask_ = PasswordMask(FieldText(net.NetPassword));
    ScriptRequest request{.kind = kind, .directory = directory_, .key = "ManualLogon", .net = &net};
    if (net.LogonMode == LogonMode::Automatic) {
        state_ = ConnectState::LogonScript;
        // The key is the network's name with speedText_ joined on: the name NET and the text 2400
        // give NET2400. A manual logon keeps the fixed key.
        request.key = QByteArrayView(FieldText(net.NetworkName)).toByteArray() + speedText_;
        const Result result = RunLogonScript(request);
        ShowHeldBack();
        return result;
    }

    state_ = ConnectState::ManualLogon;
    EnableStop(false);
    DIALVIEW_STARTUI(UiType::ManualLogon, true, signOn_.owner, directory_.toUtf8());
    const Result result = RunLogonScript(request);
    // Done before the dialog is ended, and whatever the outcome, since bytes that might begin the
    // password would otherwise stay unshown.
    ShowHeldBack();
    DIALVIEW_ENDUI(UiEnd::ManualLogon);
    return result;
}

Result Engine::RunLogonScript(const ScriptRequest& request)
{
    Script script;
    if (const Result result = script.buildScript(request); !result.IsOk())
        return result;
    DIALVIEW_INITICONSET(script.IconSet(), UiPhase::Logon);
    const Result outcome = script.executeScript(signOn_);
    // After a script that ended well, the sending of the identifier decides the result, so the
    // logon can still fail here.
    return outcome == ComCode::OutcomeDone ? sendPostLogonString(FieldText(request.net->NetDotId)) : outcome;
}

Result Engine::sendPostLogonString(QByteArrayView identifier)
{
    // Set before the sends, because they may dispatch events and members entered then go by the
    // state. It holds without an identifier too.
    state_ = ConnectState::LoggedOn;
    if (identifier.isEmpty())
        return {};
    const Result result = link_.Send(identifier, "CMCsend");
    return result.IsOk() ? link_.Send("\r", "CMCsend") : result;
}

} // namespace korva
