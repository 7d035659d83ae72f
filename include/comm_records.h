// The records that describe a connection: NETCFG fills them, the main program adjusts them and the script
// engine reads them. The numbers are those of connections.ini.
#pragma once

#include <cstdint>

class QWidget;

namespace korva {

// Selects the handler: connmgr.ini names its library under CONN_<number>.
enum class ConnectionType : std::int16_t { Serial, Telnet, Tcp, Nasi, NetWareConnect, IbmAcs, X25, Int14 };

enum class BaudRate : std::int16_t { B1200, B2400, B9600, B14400, B19200, B38400, B56000, B128000, B256000 };
enum class Parity : std::int16_t { Even, Odd, Space, Mark, None, NotSet };
enum class DataBits : std::int16_t { Seven, Eight, NotSet };
enum class StopBits : std::int16_t { None, One, OneAndAHalf, Two, NotSet };
enum class FlowControl : std::int16_t { Hardware, None };
enum class DialMethod : std::int16_t { Tone, Pulse, NotSet };
enum class DialMode : std::int16_t { Automatic, Manual, NotSet, AutomaticWithDetail, ManualWithDetail };
enum class CarrierDetect : std::int16_t { Watch, Ignore, NotSet };
enum class LogonMode : std::int16_t { Automatic, Manual, NotSet, Learn };

// Bits per second, by BaudRate.
inline constexpr int kBaudRates[] = {1200, 2400, 9600, 14400, 19200, 38400, 56000, 128000, 256000};

inline constexpr int kCommFieldSize = 40;

struct CommInfo {
    std::int16_t CommPort; // 1 is COM1
    BaudRate Baud;
    korva::Parity Parity;
    korva::DataBits DataBits;
    korva::StopBits StopBits;
    korva::FlowControl FlowControl;
    std::int16_t uTimer; // the handler's poll interval in milliseconds
    std::int16_t uTxBufferSize;
    std::int16_t uRcvBufferSize;
    char Reserved1[kCommFieldSize]; // three texts whose meaning is the handler's
    char Reserved2[kCommFieldSize];
    char Reserved3[kCommFieldSize];
};

struct CommDialInfo {
    korva::DialMethod DialMethod;
    korva::DialMode DialMode;
    CarrierDetect IgnoreCarrier;
    char PhoneNumber[kCommFieldSize];
    char ModemName[kCommFieldSize]; // selects the dial script in comprefs.ini
    char ServerName[kCommFieldSize];
    char Target[kCommFieldSize];
    QWidget* OwnerWindow;
};

struct CommNetInfo {
    korva::LogonMode LogonMode;
    char NetworkName[kCommFieldSize]; // with the speed, selects the logon script in comprefs.ini
    char NetNodeAddr[kCommFieldSize];
    char NetUserId[kCommFieldSize];
    char NetPassword[kCommFieldSize];
    char NetDotId[kCommFieldSize]; // the client-type identifier sent after the logon
};

} // namespace korva
