// The engine's dial: checks the records, opens the link and runs the dial script.
#include "include/text_field.h"
#include "platform/drives.h"
#include "script/engine/engine.h"
#include "script/engine/progress.h"
#include "script/engine/script.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace korva {
namespace {

using namespace std::chrono_literals;

// Also named in the faults of ValidatePort, so both checks report under this one name.
constexpr char kValidate[] = "validateDialParams";
constexpr Fault kNoCommInfo{5027, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadBaud{5028, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadParity{5029, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadDataBits{5030, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadStopBits{5031, ComCode::InvalidArgument, kValidate};
constexpr Fault kNoDialInfo{5001, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadDialMethod{5033, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadDialMode{5034, ComCode::InvalidArgument, kValidate};
constexpr Fault kBadCarrierDetect{5035, ComCode::InvalidArgument, kValidate};
constexpr Fault kNoErrorRecord{5036, ComCode::InvalidArgument, kValidate};
constexpr Fault kNoDialMode{5022, ComCode::NoDialMode, "dial"};
constexpr Fault kDirectoryTooLong{5026, ComCode::InvalidArgument, "dialInit"};
constexpr Fault kNotIdle{5049, ComCode::NotIdle, "COM_Dial"};
// Abandon reports this only for OutcomeStopped; other outcomes go through mapScriptResult.
constexpr Fault kUserStop{5050, ComCode::UserStopped, "COM_Dial", kForUser};

// By the type of connection. The handlers of a COM port and of a modem pool's port carry a modem's lines.
constexpr std::pair<ConnectionType, SignalSource> kSignalSources[] = {
    {ConnectionType::Serial, SignalSource::Modem},   {ConnectionType::Int14, SignalSource::Modem},
    {ConnectionType::Nasi, SignalSource::Modem},     {ConnectionType::NetWareConnect, SignalSource::Modem},
    {ConnectionType::Tcp, SignalSource::Connection}, {ConnectionType::Telnet, SignalSource::Connection},
    {ConnectionType::X25, SignalSource::Connection}, {ConnectionType::IbmAcs, SignalSource::Connection},
};

// MakeInitParams brings the caller's buffer sizes into this range: 512 becomes 1024, 20000 becomes
// 16392 and 4096 stays.
constexpr std::int16_t kSmallestBuffer = 1024;
constexpr std::int16_t kLargestBuffer = 16392;
constexpr auto kPauseBeforeOpen = 100ms;

Result ValidatePort(const CommInfo* comm)
{
    if (!comm)
        return Report(kNoCommInfo);
    // Dial uses Baud as an index into kBaudRates, so it must be checked before that. NotSet passes
    // for the parity, the data bits and the stop bits below.
    if (!IsUpTo(comm->Baud, BaudRate::B256000))
        return Report(kBadBaud, comm->Baud);
    if (!IsUpTo(comm->Parity, Parity::NotSet))
        return Report(kBadParity, comm->Parity);
    if (!IsUpTo(comm->DataBits, DataBits::NotSet))
        return Report(kBadDataBits, comm->DataBits);
    if (!IsUpTo(comm->StopBits, StopBits::NotSet))
        return Report(kBadStopBits, comm->StopBits);
    return {};
}

Result validateDialParams(const CommInfo* comm, CommDialInfo* dial, bool hasErrorRecord)
{
    if (const Result result = ValidatePort(comm); !result.IsOk())
        return result;
    if (!dial)
        return Report(kNoDialInfo);
    if (!IsUpTo(dial->DialMethod, DialMethod::NotSet))
        return Report(kBadDialMethod, dial->DialMethod);
    if (!IsUpTo(dial->DialMode, DialMode::ManualWithDetail))
        return Report(kBadDialMode, dial->DialMode);
    if (!IsUpTo(dial->IgnoreCarrier, CarrierDetect::NotSet))
        return Report(kBadCarrierDetect, dial->IgnoreCarrier);
    // Written into the caller's own record, where Dial then reads it: a choice left open sets
    // ignoreCarrier_ just as Ignore does.
    if (dial->IgnoreCarrier == CarrierDetect::NotSet)
        dial->IgnoreCarrier = CarrierDetect::Ignore;
    // Tested last, so that a fault in the records is reported ahead of a missing error record.
    return hasErrorRecord ? Result() : Report(kNoErrorRecord);
}

SignalSource SignalSourceOf(ConnectionType type)
{
    const auto entry =
        std::ranges::find(kSignalSources, type, &std::pair<ConnectionType, SignalSource>::first);
    // A type missing from the table counts as Connection, so a new type with a modem's lines needs
    // an entry.
    return entry == std::end(kSignalSources) ? SignalSource::Connection : entry->second;
}

bool IsManual(DialMode mode)
{
    return mode == DialMode::Manual || mode == DialMode::ManualWithDetail;
}

QString WorkingDirectory(const ComDialRequest& request)
{
    const QString directory = DecodeText(FieldText(request.WorkingDir));
    return WithBackslash(directory.isEmpty() ? kProgramDirectory : directory);
}

// Needs a request that validateDialParams has passed, since it follows CommInfoRecord without a
// test.
CmcInitParams MakeInitParams(const ComDialRequest& request, const QString& directory)
{
    const CommInfo& comm = *request.CommInfoRecord;
    CmcInitParams params{.NotifyCallback = CMCCALLBACK,
                         .ConnectionType = request.ConnectionType,
                         .ReceiveSize = std::clamp(comm.uRcvBufferSize, kSmallestBuffer, kLargestBuffer),
                         .SendSize = std::clamp(comm.uTxBufferSize, kSmallestBuffer, kLargestBuffer)};
    SetField(params.Directory, directory.toStdString());
    return params;
}

CmcOpenParams MakeOpenParams(const CommInfo& comm, const CommDialInfo& dial)
{
    // These six are filled by position, so their order must match the members of CmcOpenParams.
    CmcOpenParams params{comm.CommPort, comm.Baud,     comm.Parity,
                         comm.DataBits, comm.StopBits, comm.FlowControl};
    SetField(params.PhoneNumber, FieldText(dial.PhoneNumber));
    SetField(params.ServerName, FieldText(dial.ServerName));
    SetField(params.Target, FieldText(dial.Target));
    params.uTimer = comm.uTimer;
    SetField(params.Reserved1, FieldText(comm.Reserved1));
    SetField(params.Reserved2, FieldText(comm.Reserved2));
    SetField(params.Reserved3, FieldText(comm.Reserved3));
    return params;
}

} // namespace

// A failure up to setGlobalCallbackInfo returns at once, with the state as it was. From RunDial
// on, a failure goes through Abandon, which records it, hangs up and ends the dialog.
Result Engine::Dial(const ComDialRequest* request, bool hasErrorRecord)
{
    if (state_ != ConnectState::Idle)
        return Report(kNotIdle, ConnectState::Idle, state_);
    if (!request)
        return Report(kNoCommInfo);
    directory_ = WorkingDirectory(*request);
    Errors().SetDirectory(directory_);

    Result result = validateDialParams(request->CommInfoRecord, request->CommDialInfoRecord, hasErrorRecord);
    if (result.IsOk())
        result = setGlobalCallbackInfo(caller_, request->Callback);
    if (!result.IsOk())
        return result;

    const CommDialInfo& dial = *request->CommDialInfoRecord;
    // Picks the hang-up script too: doAbort uses it later and fails when it is empty. It is a copy
    // because it is needed after the request.
    deviceKey_ =
        IsManual(dial.DialMode) ? "ManualDial" : QByteArrayView(FieldText(dial.ModemName)).toByteArray();
    speedText_ = QByteArray::number(kBaudRates[static_cast<int>(request->CommInfoRecord->Baud)]);
    ignoreCarrier_ = dial.IgnoreCarrier == CarrierDetect::Ignore;
    signalSource_ = SignalSourceOf(request->ConnectionType);
    // A status left from the last connection would make a first status of 0 look like a dropped
    // line to OnLineStatus.
    lastLineStatus_ = 0;
    dialed_ = false;
    // The members not named here start afresh, so neither unheard data nor an abort code of an
    // earlier attempt carries over.
    signOn_ = {&link_, dial.OwnerWindow};

    // Success is OutcomeDone, not Ok. An abort code from RunDial also comes this way, and
    // OutcomeStopped becomes kUserStop.
    if (result = RunDial(*request); result != ComCode::OutcomeDone)
        return Abandon(result, kUserStop, UiEnd::Hangup);
    DIALVIEW_UPDATEUI(Progress::Dialed, ProgressValue::Started);
    state_ = ConnectState::Dialed;
    // From here on OnLineStatus lets a fall of DCD count.
    dialed_ = true;
    EnableStop(true);
    return {};
}

Result Engine::RunDial(const ComDialRequest& request)
{
    const CommDialInfo& dial = *request.CommDialInfoRecord;
    if (dial.DialMode == DialMode::NotSet)
        return Report(kNoDialMode, dial.DialMode);
    // Counted in UTF-8 bytes, with the backslash that WorkingDirectory adds; one byte of the field
    // must stay free.
    if (directory_.toUtf8().size() >= std::ssize(request.WorkingDir))
        return Report(kDirectoryTooLong, sizeof request.WorkingDir);

    // HangUp runs no hang-up script from this state. The two faults above leave the state Idle,
    // where HangUp only ends the dialog.
    state_ = ConnectState::DialInit;
    // While this is true, SetManualStatus sets the abort code but leaves the dialog for Abandon to
    // end.
    const QScopedValueRollback running(scriptRunning_, true);
    Script script;
    if (const Result result = script.buildScript({ScriptKind::Dial, directory_, deviceKey_, &dial});
        !result.IsOk())
        return result;

    const bool brief = dial.DialMode != DialMode::AutomaticWithDetail;
    ShowDialProgress(request, script.IconSet(), brief);
    waitTicks(kPauseBeforeOpen);
    // An abort during the pause skips the open; one during the open is caught by the second test.
    const Result opened = signOn_.IsAborted() ? Result() : OpenLink(request);
    if (signOn_.IsAborted()) {
        // Whatever else went wrong with the open no longer concerns the user.
        Errors().Reset();
        return signOn_.abortCode;
    }
    EnableStop(true);
    DIALVIEW_UPDATEUI(Progress::Port, opened.IsOk() ? ProgressValue::Done : ProgressValue::Failed);
    if (!opened.IsOk())
        return opened;

    if (!IsManual(dial.DialMode)) {
        state_ = ConnectState::DialScript;
        return script.executeScript(signOn_);
    }
    EnableStop(false);
    DIALVIEW_STARTUI(UiType::ManualDial, brief, signOn_.owner, directory_.toUtf8());
    // Set before the script starts, because Send refuses data in DialInit and LinkInitialised but
    // takes it in ManualDial.
    state_ = ConnectState::ManualDial;
    const Result outcome = script.executeScript(signOn_);
    DIALVIEW_ENDUI(UiEnd::ManualDial);
    return outcome;
}

void Engine::ShowDialProgress(const ComDialRequest& request, std::int16_t iconSet, bool brief)
{
    DIALVIEW_STARTUI(UiType::Progress, brief, signOn_.owner, directory_.toUtf8());
    DIALVIEW_INITICONSET(iconSet, UiPhase::Dial);
    DIALVIEW_INITCONNECTIONTYPE(request.ConnectionType);
    DIALVIEW_UPDATEUI(Progress::Port, ProgressValue::Started);
    ShowText(UiText::ModemName, deviceKey_);
    // RunDial turns Stop on again once the open is over without an abort.
    EnableStop(false);
}

Result Engine::OpenLink(const ComDialRequest& request)
{
    Result result = link_.Init(MakeInitParams(request, directory_));
    if (result.IsOk()) {
        state_ = ConnectState::LinkInitialised;
        // Given out before Open, so it is already known while Open runs, and it stays written when
        // Open fails.
        if (request.ConnectionIdOut)
            *request.ConnectionIdOut = link_.Id();
        DIALVIEW_SETCONNECTIONID(link_.Id());
        result = link_.Open(MakeOpenParams(*request.CommInfoRecord, *request.CommDialInfoRecord));
    }
    // Makes the HangUp in Abandon return early, without a hang-up script or the pause that follows
    // one.
    if (!result.IsOk())
        state_ = ConnectState::Idle;
    return result;
}

} // namespace korva
