// HNDINT14: the handler library for a COM port reached through the BIOS, one character at a time.
#include "comm/hndint14/parameter_byte.h"
#include "comm/skeleton/entry_points.h"
#include "platform/pump.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace korva {
namespace {

using Function = BiosSerial::Function;
using Registers = BiosSerial::Registers;

constexpr HandlerFault kNoDriver{13, "No DPMI", CmcCode::DriverCallFailed};
constexpr HandlerFault kCallFailed{13, "_SimRealInt", CmcCode::DriverCallFailed, "chc14h2"};
constexpr HandlerFault kSendStalled{52, "CHCsend", CmcCode::TransportFailed, "chc14h2"};
constexpr int kCallFailedError = -13;
constexpr int kSendStalledError = -8;

constexpr std::chrono::seconds kPatience{10};
constexpr std::uint8_t kSevenBitMask = 0x7F;
constexpr std::uint8_t kEightBitMask = 0xFF;

// Drives one port by polling. Incoming characters pass through lookAhead_, which both reads and
// sends fill, and line status gathers in statusBits_ until GetStatus replaces it. Call reports a
// failed BIOS call itself, so the other methods just pass on its code.
class Int14Slot : public Handler {
public:
    using Handler::Handler;

    CmcCode Init() override
    {
        return BiosSerial::IsPresent() ? CmcCode::Ok : Fail(kNoDriver, kCallFailedError);
    }

    CmcCode Open(const CmcOpenParams& params) override
    {
        const std::uint8_t parameters = ParameterByte(params);
        // The BIOS counts ports from 0: COM1 is port 0.
        port_ = params.CommPort - 1;
        // The mask follows the parameter byte, not params.DataBits, because a parity bit forces
        // seven bits: Eight with Parity::Even gives the mask 0x7F, Eight with Parity::None 0xFF.
        dataMask_ =
            (parameters & BiosSerial::kWordLength) == BiosSerial::kSevenBits ? kSevenBitMask : kEightBitMask;
        if (!CollectStatus(Function::Initialise, parameters))
            return kCallFailed.code;
        StartPolling(params, bios_.Device().Number());
        return CmcCode::Ok;
    }

    CmcCount Read(std::span<char> buffer) override
    {
        // The port is asked only when nothing is left over, and characters that came in before a
        // failed call are still delivered. With five held and a buffer of three, this read returns
        // three and leaves two for the next.
        if (lookAhead_.isEmpty() && !ReadPort(std::ssize(buffer)) && lookAhead_.isEmpty())
            return AsCount(kCallFailed.code);
        const qsizetype count = std::min<qsizetype>(lookAhead_.size(), std::ssize(buffer));
        std::copy_n(lookAhead_.cbegin(), count, buffer.begin());
        lookAhead_.remove(0, count);
        return count;
    }

    CmcCode Send(QByteArrayView bytes) override
    {
        for (const char byte : bytes) {
            if (const CmcCode code = SendByte(byte); code != CmcCode::Ok)
                return code;
        }
        return CmcCode::Ok;
    }

    CmcCode GetStatus(ChcLineStatus& status) override
    {
        const auto result = Call(Function::Status);
        if (!result)
            return kCallFailed.code;
        status = statusBits_ = result->ModemLines() | result->Errors();
        return CmcCode::Ok;
    }

    CmcCode Break(std::chrono::milliseconds) override
    {
        return Call(Function::Break) ? CmcCode::Ok : kCallFailed.code;
    }

    CmcCode Close() override
    {
        // Takes and drops what is still waiting; the deadline ends this on a line that never falls
        // silent. The port is released even when a status call fails, which then decides the
        // result.
        const QDeadlineTimer deadline(kPatience);
        auto status = Call(Function::Status);
        while (status && status->ah & Registers::kCharacterWaiting && !deadline.hasExpired()) {
            Call(Function::Receive);
            PumpPending();
            status = Call(Function::Status);
        }
        bios_.Release();
        lookAhead_.clear();
        return status ? CmcCode::Ok : kCallFailed.code;
    }

    CmcCode Cleanup() override
    {
        bios_.Release();
        return CmcCode::Ok;
    }

private:
    // What reads and sends have collected is reported once, and only the next poll asks the port afresh.
    void Poll() override
    {
        if (statusBits_ == Block().LastLineStatus) {
            RaiseStatusChange();
        } else {
            Block().LastLineStatus = statusBits_;
            Notify(CMC_EVENT_LINE_STATUS, statusBits_, nullptr, 0);
        }
        RaiseRead();
    }

    // The default argument is evaluated where Call is called, so the fault carries the caller's
    // line rather than this one.
    std::optional<Registers> Call(Function function, std::uint8_t al = 0, int line = __builtin_LINE())
    {
        const auto result = bios_.Call(function, port_, al);
        if (!result)
            Fail(kCallFailed, kCallFailedError, line);
        return result;
    }

    // Adds to the bits instead of replacing them, so an error that shows up in just one answer
    // lasts until it can be reported.
    std::optional<Registers> CollectStatus(Function function = Function::Status, std::uint8_t al = 0)
    {
        const auto result = Call(function, al);
        if (result)
            statusBits_ |= result->ModemLines() | result->Errors();
        return result;
    }

    // Takes the waiting characters, until the look-ahead holds `limit` of them.
    bool ReadPort(qsizetype limit)
    {
        // The limit counts what is already held: with 6 held and a limit of 10, at most 4 are
        // taken. Running out of waiting characters gives true; false means a failed call.
        while (lookAhead_.size() < limit) {
            const auto status = CollectStatus();
            if (!status || !(status->ah & Registers::kCharacterWaiting))
                return status.has_value();
            const auto received = Call(Function::Receive);
            if (!received)
                return false;
            statusBits_ |= received->Errors();
            lookAhead_ += static_cast<char>(received->al & dataMask_);
        }
        return true;
    }

    CmcCode SendByte(char byte)
    {
        // Each attempt first empties the receiver into lookAhead_, up to ReceiveSize, so that
        // incoming characters need not wait for this one. A busy transmitter or a timed-out send
        // leads to another attempt, a failed call ends it at once. The ten seconds are for one
        // character, not for the whole text.
        for (const QDeadlineTimer deadline(kPatience); !deadline.hasExpired(); pumpMessages()) {
            auto result = ReadPort(Block().ReceiveSize) ? CollectStatus() : std::nullopt;
            if (result && !(result->ah & Registers::kTransmitterEmpty))
                continue;
            if (!result || !(result = Call(Function::Send, byte)))
                return kCallFailed.code;
            if (!(result->ah & Registers::kTimedOut))
                return CmcCode::Ok;
        }
        return Fail(kSendStalled, kSendStalledError);
    }

    BiosSerial bios_;
    int port_ = 0;
    std::uint8_t dataMask_ = kEightBitMask;
    ChcLineStatus statusBits_ = 0;
    QByteArray lookAhead_;
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV INT 14H DLL", "chc14h1"};
    return InitHandler<Int14Slot>(*block, kIdentity);
}

} // namespace korva
