// NASI's name service and virtual circuits, which stand behind both its interrupt and its library.
//
// WIN.INI [NASI] lists the services, each a TCP port of a terminal server.
#pragma once

#include "include/line_events.h"
#include "platform/drivers/tcp_circuit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace korva {

enum class NasiCode : std::uint8_t {
    Ok = 0,
    PortBusy = 21,
    LoginRequired = 164,
    LoginRefused = 165,
    NoDriver = 201,
    BadHandle = 225,
    BadParameters = 226,
    Unreachable = 228,
    NoFreeCircuit = 247,
    LineDown = 248,
    NoSuchService = 249,
    PortReserved = 253,
    NoResources = 255,
};

// A service's name is three parts: server, general name and specific name. In a pattern, "?" is any
// character.
struct NasiNamePart {
    std::size_t start;
    std::size_t length;
};
inline constexpr NasiNamePart kNasiNameParts[] = {{0, 8}, {8, 8}, {16, 14}};
inline constexpr char kNasiWildcard = '?';
using NasiName = std::array<char, 30>;

// In upper case, and with "_" for each blank.
NasiName Normalised(NasiName name);

struct NasiLine {
    std::uint8_t rate;
    std::uint8_t wordLength;
    std::uint8_t stopBits;
    std::uint8_t parity;
};

// The number of the port, the line's codes for each direction, and the flow control.
using NasiPortParameters = std::array<std::uint8_t, 13>;
NasiPortParameters PortParameters(std::uint8_t port, const NasiLine& line);

// What an external status says of the port's lines.
ChcLineStatus NasiModemLines(std::uint8_t externalStatus);

inline constexpr std::size_t kNasiLongestRead = 512;
inline constexpr std::uint8_t kNasiBreakRequest = 2;
inline constexpr std::chrono::seconds kNasiPatience{10};

bool IsNasiPresent();

// Checks the password against [NASI Users]. A global login lasts as long as the program, any other until a
// circuit is released.
NasiCode NasiLogIn(const QString& user, const QString& password, bool global);

using NasiHandle = std::uint8_t;

class NasiCircuit {
public:
    struct Service {
        NasiName name;
        std::uint8_t port;
        Endpoint endpoint;
        bool needsLogin;
    };

    static NasiCode Allocate(NasiHandle& handle);
    // Null for a handle that is not allocated.
    static NasiCircuit* Of(NasiHandle handle);
    static NasiCode Release(NasiHandle handle);

    // Both choose the service that Connect() leads to, and give null when no more match the pattern.
    const Service* FindFirst(const NasiName& pattern);
    const Service* FindNext();
    const Service* Chosen() const { return chosen_ ? &*chosen_ : nullptr; }
    // Makes the next FindNext() choose the same service again.
    void StepBack() { --nextIndex_; }

    // A service is busy when its server refuses the connection or ends it at once.
    NasiCode Connect();
    // The terminal server sets the speed and framing of its own ports, so these are only checked.
    NasiCode Configure(std::span<const std::uint8_t> portParameters) const;
    NasiCode Control(std::uint8_t request) const;

    // A circuit whose other side has gone has no bytes.
    NasiCode Read(std::span<char> buffer, std::size_t& count);
    NasiCode Write(QByteArrayView bytes) const;
    bool IsTransmitting() const { return line_.IsUp() && !Socket().IsWritable(); }
    std::uint8_t ExternalStatus() const;
    const Descriptor& Socket() const { return line_.Socket(); }

private:
    NasiName pattern_{};
    qsizetype nextIndex_ = 0;
    std::optional<Service> chosen_;
    TcpCircuit line_;
};

} // namespace korva
