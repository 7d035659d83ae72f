// DIALSCPT, the script engine: dials, logs on, carries the data of one connection and hangs up.
//
// COM_DIAL, COM_LOGON, COM_RELOGON and COM_HANGUP dispatch events while they wait, and so may COM_SEND.
#pragma once

#include "include/comm_records.h"
#include "include/export.h"
#include "include/line_events.h"

namespace korva {

enum class ComCode : std::int16_t {
    Ok = 0,
    Failed = -1, // mostly in the communications manager, whose code is then in the high word
    PromptRefused = -4,
    AnswerTooLong = -6,
    InCallback = -9,
    TimedOut = -21,
    NotIdle = -27,
    CannotLogOn = -28,
    CannotSend = -29,
    CannotReceive = -30,
    NoDialMode = -31,
    CallerFailed = -33,
    InvalidArgument = -34,
    IniIncomplete = -35,
    NoDevice = -36,
    NoDeviceKey = -37,
    NoStartStep = -38,
    StepMissing = -39,
    TimerMissing = -40,
    TimerMalformed = -41,
    NoReceives = -42,
    ReceiveMalformed = -43,
    TooManySteps = -44,
    TooManyReceives = -45,
    ReferenceNotFound = -50,
    NoDialMethod = -53,
    UnknownParameter = -54,
    NoSteps = -59,
    ScriptFailed = -63,
    UserStopped = -64,
    Aborted = -65,
    CountExceeded = -68,
    ModemError = -69,
    ModemRing = -70,
    ModemBusy = -71,
    ModemNoDialTone = -72,
    ModemNoCarrier = -73,
    InitFailed = -74,
    OpenFailed = -75,
    TooLong = -76,
    PromptMalformed = -77,
    NullNotFirst = -78,

    // How a script ended. No export returns these, but an error record may hold one.
    OutcomeDone = 101,
    OutcomeFail = 102,
    OutcomeCountExceeded = 104,
    OutcomeStopped = 105,
    OutcomeAborted = 106,
};

// The engine's code in the low word and the communications manager's in the high word; 0 is success.
using ComResult = std::int32_t;

constexpr ComResult MakeComResult(ComCode code, std::int16_t managerCode = 0)
{
    return managerCode << 16 | static_cast<std::uint16_t>(code);
}

constexpr ComCode EngineCode(ComResult result)
{
    return static_cast<ComCode>(static_cast<std::int16_t>(result));
}

constexpr std::int16_t ManagerCode(ComResult result)
{
    return static_cast<std::int16_t>(result >> 16);
}

enum class COM_error_level : std::int16_t {
    COM_displayableError, // FuncMessage is meant for the user
    COM_nonDisplayableError,
    COM_parseableError,
    COM_noError,
};

// The first failure of the last call.
struct ComErrorInfo {
    COM_error_level Error_level;
    std::int16_t X_err; // the engine's code, or the manager's extended error
    ComResult FinalStatus;
    char File[13];
    std::int16_t Line;
    char Func[64];
    char FuncMessage[405];
    char DLL_name[13];
    char Time[26];
};

enum class CallerKind : std::int16_t { Module, Task };

// How the engine reaches its caller once logged on. A callback that returns -1 declares the line lost.
struct CallbackInfo {
    ComCallback Proc;
    const void* Module; // of a Module caller: any address in its library
    std::int64_t Task;  // of a Task caller: its process id
    CallerKind Kind;
};

struct ComDialRequest {
    const CallbackInfo* Callback;
    korva::ConnectionType ConnectionType;
    std::int16_t* ConnectionIdOut;
    char WorkingDir[80]; // holds comprefs.ini, connmgr.ini, dialscpt.dat and the scripts
    const CommInfo* CommInfoRecord;
    CommDialInfo* CommDialInfoRecord;
};

enum class ManualStatus : std::int16_t { Stop = 2, LineLost = 3 };

// After a failure of COM_DIAL or COM_LOGON the link is closed and the engine can dial again.
KORVA_EXPORT ComResult COM_DIAL(const ComDialRequest* request, ComErrorInfo* error);
KORVA_EXPORT ComResult COM_LOGON(std::int16_t id, const CommNetInfo* net);
KORVA_EXPORT ComResult COM_RELOGON(std::int16_t id, const CommNetInfo* net);
KORVA_EXPORT ComResult COM_RECEIVE(std::int16_t id, char* buffer, std::int16_t length);
KORVA_EXPORT ComResult COM_SEND(std::int16_t id, const char* data, std::int16_t length);
KORVA_EXPORT ComResult COM_LINESTATUSCHANGE(std::int16_t id, std::int32_t value);
KORVA_EXPORT ComResult COM_HANGUP(std::int16_t id);
// Copies the record and resets it. Like a hang-up, it is refused while the callback runs.
KORVA_EXPORT ComResult COM_GETERRORINFO(std::int16_t id, ComErrorInfo* out);
// A hang-up that keeps the error record. While the hang-up script runs, it only ends that script.
KORVA_EXPORT ComResult COM_STOP(std::int16_t id);
KORVA_EXPORT ComResult COM_MANUALSTATUS(std::int16_t id, ManualStatus kind);
KORVA_EXPORT ComResult COM_SWITCHCALLBACK(std::int16_t id, const CallbackInfo* info);
// Stops reading from the line until it is called again with false, so that the transport holds the host
// back while the caller has more than it can take. The line status is still reported, but by X.25 only
// once reading goes on. It leaves the error record alone, and is taken also inside the callback.
KORVA_EXPORT ComResult COM_HOLDRECEIVE(std::int16_t id, bool hold);
// The engine's own ComCallback, which the handlers call.
KORVA_EXPORT ComResult CMCCALLBACK(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                                   std::int16_t length);

} // namespace korva
