// The BIOS serial services of interrupt 14h, over the COM ports.
#pragma once

#include "platform/serial_port.h"

#include <cstdint>
#include <optional>

namespace korva {

// Serves one port at a time, from Initialise until Release().
class BiosSerial {
public:
    // In AH.
    enum class Function : std::uint8_t { Initialise, Send, Receive, Status, Break = 0xFA };

    // The parameter byte of Initialise.
    static constexpr std::uint8_t kWordLength = 0x03;
    static constexpr std::uint8_t kSevenBits = 0x02;
    static constexpr std::uint8_t kEightBits = 0x03;
    static constexpr std::uint8_t kTwoStopBits = 0x04;
    static constexpr std::uint8_t kOddParity = 0x08;
    static constexpr std::uint8_t kEvenParity = 0x18;
    static constexpr std::uint8_t k1200 = 0x80;
    static constexpr std::uint8_t k2400 = 0xA0;
    static constexpr std::uint8_t k9600 = 0xE0;

    struct Registers {
        // The line status, in AH.
        static constexpr std::uint8_t kCharacterWaiting = 0x01;
        static constexpr std::uint8_t kTransmitterEmpty = 0x60;
        static constexpr std::uint8_t kTimedOut = 0x80;

        // What AH says of errors, and what AL says of the modem's lines when it holds no character.
        ChcLineStatus Errors() const;
        ChcLineStatus ModemLines() const;

        std::uint8_t ah;
        std::uint8_t al;
    };

    // Whether WIN.INI names a device for any port.
    static bool IsPresent();

    // Port 0 is COM1. Nothing when the port cannot be used.
    std::optional<Registers> Call(Function function, int port, std::uint8_t al = 0);
    void Release();

    const Descriptor& Device() const { return port_.Device(); }

private:
    bool Initialise(int port, std::uint8_t parameters);
    bool Break() const;
    bool FillReceiver();
    Registers Status();

    SerialPort port_;
    std::optional<std::uint8_t> received_;
};

} // namespace korva
