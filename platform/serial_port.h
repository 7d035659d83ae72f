// A COM port: the terminal device that WIN.INI [ports] names for it.
#pragma once

#include "include/comm_records.h"
#include "include/line_events.h"
#include "platform/descriptor.h"

#include <QString>

#include <array>
#include <span>

namespace korva {

// The modem's lines and the error counters of a device that has none of its own: a pseudo-terminal whose
// other side plays the modem.
class LineSignals {
public:
    // Overruns, parity errors, framing errors and receive overflows: counts that only grow.
    using ErrorCounts = std::array<int, 4>;
    // The line-status bit of each count, in the same order.
    static constexpr std::array<ChcLineStatus, 4> kErrorBits{CHC_OVERRUN, CHC_PARITY_ERROR, CHC_FRAMING_ERROR,
                                                             CHC_RX_OVERFLOW};

    virtual ~LineSignals() = default;
    // CTS, DSR and DCD.
    virtual ChcLineStatus ModemLines() = 0;
    virtual ErrorCounts Errors() = 0;
    // Whether the device is still there. One that has been pulled out, such as an adaptor, fails to read and
    // cannot tell its lines, without being hung up.
    virtual bool IsPresent() const { return true; }
};

// The operations that can fail give 0 or an errno.
class SerialPort {
public:
    // From now on a port on the device reads its lines and its counters there, until the same call with
    // nullptr.
    static void TakeLinesFrom(const QString& device, LineSignals* source);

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

    // CTS, DSR and DCD. A pseudo-terminal has no such lines: without a source they count as up, and with one
    // as it says, until its other side closes. A port that cannot tell its lines has none.
    ChcLineStatus ModemLines() const;
    // The error bits for what went wrong since the last call.
    ChcLineStatus TakeErrors();

private:
    Descriptor device_;
    QString path_;
    LineSignals::ErrorCounts errorCounts_{};
};

} // namespace korva
