// What each kind of connection makes of the fields that all kinds share.
#pragma once

#include "include/comm_records.h"

#include <algorithm>
#include <iterator>

namespace korva {

// What a handler is given of each text.
inline constexpr int kMaxHandlerText = 32;

// The meaning of one text field. Without a label the kind has no use for the field.
struct FieldUse {
    const char* label = nullptr;
    int maxLength = kMaxHandlerText;
    bool required = false;
    int largest = 0; // not 0: the text is a number from 1 to this
};

struct ConnectionKind {
    ConnectionType type;
    const char* name;
    bool hasPort = false;
    bool hasSpeed = false;
    bool hasModem = false;
    FieldUse serverName = {};
    FieldUse target = {};
    FieldUse reserved1 = {};
    FieldUse reserved2 = {};
    FieldUse phoneNumber = {};
};

inline constexpr FieldUse kHostName{.label = "Host n&ame:", .required = true};
inline constexpr FieldUse kTcpPort{.label = "Po&rt:", .required = true, .largest = 65535};
inline constexpr FieldUse kModemNumber{.label = "&Phone number:", .maxLength = kCommFieldSize - 1};

constexpr ConnectionKind SocketKind(ConnectionType type, const char* name)
{
    return {.type = type, .name = name, .serverName = kHostName, .target = kTcpPort};
}

constexpr ConnectionKind PortKind(ConnectionType type, const char* name)
{
    return {.type = type,
            .name = name,
            .hasPort = true,
            .hasSpeed = true,
            .hasModem = true,
            .phoneNumber = kModemNumber};
}

constexpr ConnectionKind ModemPoolKind(ConnectionType type, const char* name)
{
    return {.type = type,
            .name = name,
            .hasSpeed = true,
            .hasModem = true,
            .serverName = {"Se&rver name:", 8},
            .target = {"&General name:", 8},
            .reserved1 = {"Spe&cific name:", 14},
            .phoneNumber = kModemNumber};
}

inline constexpr ConnectionKind kConnectionKinds[] = {
    SocketKind(ConnectionType::Tcp, "TCP/IP"),
    SocketKind(ConnectionType::Telnet, "Telnet"),
    PortKind(ConnectionType::Serial, "Serial port"),
    PortKind(ConnectionType::Int14, "BIOS INT 14h"),
    ModemPoolKind(ConnectionType::Nasi, "NASI"),
    ModemPoolKind(ConnectionType::NetWareConnect, "NetWare Connect"),
    {.type = ConnectionType::IbmAcs,
     .name = "IBM ACS",
     .hasSpeed = true,
     .hasModem = true,
     .serverName = {.label = "Se&rver name:", .maxLength = 16, .required = true},
     .target = {"T&arget name:"},
     .phoneNumber = {"&Phone number:"}},
    {.type = ConnectionType::X25,
     .name = "X.25",
     .serverName = {.label = "&Gateway:", .maxLength = 15, .required = true},
     .target = {"&Call user data:", 31},
     .reserved1 = {.label = "Gateway po&rt:", .largest = 48},
     .reserved2 = {.label = "Time-out (&seconds):", .largest = 3600},
     .phoneNumber = {.label = "Called &address:", .maxLength = 31, .required = true}},
};

// Null for a number that only an administrator's own handler answers to.
constexpr const ConnectionKind* FindKind(ConnectionType type)
{
    const auto* kind = std::ranges::find(kConnectionKinds, type, &ConnectionKind::type);
    return kind == std::end(kConnectionKinds) ? nullptr : kind;
}

} // namespace korva
