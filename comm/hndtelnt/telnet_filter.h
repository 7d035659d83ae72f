// Takes the Telnet commands (RFC 854) out of received bytes, and answers option negotiation (RFC 855).
#pragma once

#include <QByteArray>

#include <cstdint>
#include <utility>

namespace korva {

// It never offers an option first. A command may be cut anywhere between two calls.
class TelnetFilter {
public:
    // Doubles every byte that the peer would take for the start of a command.
    static QByteArray Escape(QByteArrayView data);

    // The data among the received bytes.
    QByteArray Filter(QByteArrayView received);
    // What must be sent to the peer for the commands seen since the last call.
    QByteArray TakeReplies() { return std::exchange(replies_, {}); }

private:
    enum class State { Data, Command, Option, Subnegotiation };
    enum Command : std::uint8_t { SE = 240, SB = 250, WILL, WONT, DO, DONT, IAC };
    enum OptionBits : std::uint8_t { Binary = 1, Echo = 2, SuppressGoAhead = 4 };

    // The options of one end of the connection, and our two ways to answer about them.
    struct Side {
        std::uint8_t allowed;
        Command agree;
        Command refuse;
        std::uint8_t enabled = 0;
    };

    static std::uint8_t OptionBit(std::uint8_t option);

    State Next(std::uint8_t byte, QByteArray& data);
    State OnCommand(std::uint8_t command, QByteArray& data);
    void Negotiate(std::uint8_t option);

    State state_ = State::Data;
    std::uint8_t savedCommand_ = 0;
    Side local_{Binary | SuppressGoAhead, WILL, WONT};
    Side remote_{Binary | Echo | SuppressGoAhead, DO, DONT};
    QByteArray replies_;
};

} // namespace korva
