// HNDASYNC: the handler library for a modem or a line on a COM port.
#include "comm/skeleton/entry_points.h"
#include "platform/pump.h"
#include "platform/serial_port.h"

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr HandlerFault kOpenFailed{100, "OpenComm"};
constexpr HandlerFault kSettingsRefused{100, "SetCommState"};
constexpr HandlerFault kDtrNotRaised{100, "EscapeCommFunction"};
constexpr HandlerFault kWriteFailed{101, "WriteComm"};
constexpr HandlerFault kReadFailed{102, "ReadComm"};
constexpr HandlerFault kLineError{103, "GetCommError"};
constexpr HandlerFault kBreakNotSet{104, "SetCommBreak"};
constexpr HandlerFault kBreakNotCleared{104, "ClearCommBreak"};
constexpr HandlerFault kDtrNotDropped{106, "EscapeCommFunction"};
constexpr HandlerFault kCloseFailed{107, "CloseComm"};

constexpr int kReadsPerPoll = 10;
// A full output queue drains within this time even at 1200 bits per second, unless the modem holds it back.
constexpr auto kWritePatience = 40s;

SerialPort::Settings SettingsOf(const CmcOpenParams& params)
{
    // 14400 is a rate between modems; the port to such a modem runs at the next higher one.
    const BaudRate rate = params.Baud == BaudRate::B14400 ? BaudRate::B19200 : params.Baud;
    return {kBaudRates[static_cast<int>(rate)], params.Parity, params.DataBits, params.StopBits,
            params.FlowControl};
}

class AsyncSlot : public Handler {
public:
    using Handler::Handler;

    CmcCode Open(const CmcOpenParams& params) override
    {
        if (const int error = port_.Open(params.CommPort))
            return Fail(kOpenFailed, error);
        const CmcCode code = SetUp(params);
        if (code == CmcCode::Ok)
            StartPolling(params, port_.Device().Number());
        else
            port_.Close();
        return code;
    }

    CmcCount Read(std::span<char> buffer) override
    {
        const ChcLineStatus errors = port_.TakeErrors();
        const int count = port_.Read(buffer);
        lastReadFailed_ = count < 0 || (count == 0 && errors != 0);
        if (count < 0)
            return AsCount(Fail(kReadFailed, -count));
        return lastReadFailed_ ? AsCount(Fail(kLineError, errors)) : count;
    }

    CmcCode Send(QByteArrayView bytes) override
    {
        return Check(kWriteFailed, port_.Device().WriteAll(bytes, kWritePatience));
    }

    CmcCode GetStatus(ChcLineStatus& status) override
    {
        status = port_.ModemLines() | port_.TakeErrors();
        return CmcCode::Ok;
    }

    CmcCode Break(std::chrono::milliseconds duration) override
    {
        if (const int error = port_.SetBreak(true))
            return Fail(kBreakNotSet, error);
        PumpFor(duration);
        port_.DiscardQueues();
        return Check(kBreakNotCleared, port_.SetBreak(false));
    }

    CmcCode Close() override
    {
        port_.DiscardQueues();
        const CmcCode dropped = Check(kDtrNotDropped, port_.SetDtr(false));
        const int error = port_.Close();
        return error == 0 ? dropped : Fail(kCloseFailed, error);
    }

private:
    // A port that fails to read fails again at once, and its user asks for the line's status at each
    // failure: one report of it a tick is enough.
    void Poll() override
    {
        int reads = 0;
        while (reads < kReadsPerPoll && RaiseRead() && !lastReadFailed_)
            ++reads;
        RaiseStatusChange();
    }

    CmcCode SetUp(const CmcOpenParams& params)
    {
        if (const int error = port_.Configure(SettingsOf(params)))
            return Fail(kSettingsRefused, error);
        port_.DiscardQueues();
        return Check(kDtrNotRaised, port_.SetDtr(true));
    }

    CmcCode Check(const HandlerFault& fault, int error, int line = __builtin_LINE())
    {
        return error == 0 ? CmcCode::Ok : Fail(fault, error, line);
    }

    SerialPort port_;
    bool lastReadFailed_ = false;
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV Async. DLL", "hndasync"};
    return InitHandler<AsyncSlot>(*block, kIdentity);
}

void MYTIMERPROC(CmcConnection* block)
{
    Handler::Of(*block).OnTimer();
}

} // namespace korva
