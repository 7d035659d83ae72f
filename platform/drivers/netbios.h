// NetBIOS over IP: WIN.INI [NetBIOS] maps names to UDP endpoints, and sessions are TCP connections.
//
// A datagram that we send begins with our name and the TCP port at which we take calls; one that we receive
// is only its data. Every message of a session follows its length, in four bytes. All numbers are big-endian.
#pragma once

#include "platform/drivers/tcp_circuit.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <cstdint>
#include <functional>

namespace korva {

enum class NcbCommand : std::uint8_t {
    Listen = 0x91,
    HangUp = 0x92,
    Send = 0x94,
    Receive = 0x95,
    SendDatagram = 0xA0,
    ReceiveDatagram = 0xA1,
    AddName = 0xB0,
    DeleteName = 0xB1,
    AdapterStatus = 0xB3,
    Invalid = 0xFF,
};

enum class NcbCode : std::uint8_t {
    Ok = 0x00,
    InvalidCommand = 0x03,
    TimedOut = 0x05,
    Incomplete = 0x06, // the rest of the message comes with the next receive
    NoSession = 0x08,
    NoResources = 0x09,
    SessionClosed = 0x0A,
    NameTableFull = 0x0E,
    NoAnswer = 0x14,
    NameNotFound = 0x15,
    NoAdapter = 0x23,
    Pending = 0xFF,
};

inline constexpr qsizetype kNetBiosNameSize = 16;
inline constexpr qsizetype kNodeAddressSize = 6;

// A network control block.
struct Ncb {
    NcbCommand command{};
    QByteArray buffer;    // what is sent, or what arrived
    qsizetype length = 0; // the most that a receive takes
    QByteArray callName;  // the other side's, padded with blanks
    QByteArray name;      // our own
    std::function<void(const Ncb&)> post;
    NcbCode code = NcbCode::Ok;
};

// An adapter with room for one name and one session. Only the station to which its last datagram went can
// reach it.
class NetBios {
public:
    NetBios();

    // A listen or a receive gives Pending and completes from the event loop, in a call of its post routine.
    // Hanging up and deleting the name cancel what is pending. Every other command is complete on return.
    Ncb NetBIOSCall(Ncb ncb);

private:
    // A pending command, and the descriptor that it waits for.
    struct Wait {
        void Watch(const Descriptor& descriptor);
        void Complete(NcbCode code);
        void Cancel();

        std::optional<Ncb> ncb;
        QSocketNotifier notifier{QSocketNotifier::Read};
    };

    NcbCode Run(Ncb& ncb);
    NcbCode Post(Wait& wait, const Ncb& ncb, const Descriptor& descriptor);
    NcbCode SendDatagram(const Ncb& ncb);
    NcbCode Attach(const sockaddr_in& station);
    NcbCode Send(QByteArrayView message) const;
    void HangUp();
    void DeleteName();

    void OnCall();
    void OnDatagram();
    void OnSessionData();
    // Reads until there are that many bytes; false when they have not all come yet.
    bool Fill(QByteArray& bytes, qsizetype size);

    QByteArray name_;
    sockaddr_in station_{};
    in_port_t callPort_ = 0;
    Descriptor datagrams_;
    Descriptor calls_;
    TcpCircuit session_;
    QByteArray header_;
    qsizetype leftOfMessage_ = 0;
    Wait listen_;
    Wait datagram_;
    Wait receive_;
};

} // namespace korva
