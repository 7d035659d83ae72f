// A COM port: the terminal device that WIN.INI [ports] names for it.
#pragma once

#include "include/comm_records.h"
#include "include/line_events.h"
#include "platform/descriptor.h"

#include <array>
#include <span>

namespace korva {

// The operations that can fail give 0 or an errno.
class SerialPort {
public:
    struct Settings {
        int bitsPerSecond;
        Parity parity;
        DataBits dataBits;
        StopBits stopBits;
        FlowControl flowControl;
    };

    // 1 is COM1. A port has one user at a time.
    int Open(int number);
    int Close() { return device_.Close(); }
    const Descriptor& Device() const { return device_; }

    // Also makes the port pass every byte unchanged.
    int Configure(const Settings& settings) const;
    int SetDtr(bool raised) const;
    int SetBreak(bool held) const;
    void DiscardQueues() const;

    // The number of bytes, or minus an errno. A port whose other side has gone has no bytes.
    int Read(std::span<char> buffer) const;

    // CTS, DSR and DCD. A pseudo-terminal has no such lines: they count as up until its other side closes.
    ChcLineStatus ModemLines() const;
    // The error bits for what went wrong since the last call.
    ChcLineStatus TakeErrors();

private:
    Descriptor device_;
    std::array<int, 4> errorCounts_{};
};

} // namespace korva
