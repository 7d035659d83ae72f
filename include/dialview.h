// DIALVIEW, the script engine's windows: the sign-on progress dialog, the two terminals, and sndrcv.txt.
#pragma once

#include "include/comm_records.h"
#include "include/export.h"

namespace korva {

inline constexpr char kComprefsIni[] = "comprefs.ini";

enum class UiType : std::int16_t { Progress, ManualDial, ManualLogon };
enum class UiEnd : std::int16_t { Hangup = 0, Logon = 1, ManualDial = 3, ManualLogon = 4 };
enum class UiPhase : std::int16_t { Dial, Logon };
enum class UiText : std::int16_t { ModemName = 1, NetworkName, SentData };
enum class UiResult : std::int32_t { Ok = 0, NoDialog = -33 };

// Script files give their steps these codes, or any other, which then shows nothing.
enum class Progress : std::int16_t {
    None = 0,
    Dialed = 1,
    Failure = 2,
    ModemInit = 4,
    Network = 5,
    Heartbeat = 8,
    Modem = 10,
    Dialing = 11,
    Port = 200,
    UserStop = 201,
    StopButton = 3366,
};

enum class ProgressValue : std::int32_t {
    Started = 0,
    Failed = 1,
    Done = 2,

    // For StopButton.
    Disabled = 0,
    Enabled = 1,
};

// Opens the log and the progress dialog unless they are open, and the terminal that the type asks for.
KORVA_EXPORT UiResult DIALVIEW_STARTUI(UiType type, bool brief, QWidget* owner, const char* directory);
KORVA_EXPORT UiResult DIALVIEW_UPDATEUI(Progress code, ProgressValue value);
KORVA_EXPORT UiResult DIALVIEW_SENDTEXTUI(UiText which, const char* text, std::int16_t length);
// The two manual kinds close the terminal; the others close the progress dialog and the log.
KORVA_EXPORT UiResult DIALVIEW_ENDUI(UiEnd kind);
KORVA_EXPORT UiResult DIALVIEW_INITCONNECTIONTYPE(ConnectionType type);
KORVA_EXPORT UiResult DIALVIEW_INITICONSET(std::int16_t set, UiPhase phase);
// Shows and logs received data.
KORVA_EXPORT UiResult DIALVIEW_UPDATEMANUALUI(std::int16_t event, std::int16_t length, const char* data);
KORVA_EXPORT UiResult DIALVIEW_SETCONNECTIONID(std::int16_t id);

} // namespace korva
