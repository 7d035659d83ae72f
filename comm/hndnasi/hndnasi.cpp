// HNDNASI: the handler library for a port of a communications server, reached through NASI's interrupt.
#include "comm/hndnasi/nasi_request.h"
#include "comm/skeleton/entry_points.h"
#include "platform/drivers/nasi_interrupt.h"
#include "platform/pump.h"

#include <algorithm>

namespace korva {
namespace {

constexpr char kOpenSteps[] = "hndnasi2";
constexpr HandlerFault kNoDriver{5, "ncsiLdCk", CmcCode::TransportAbsent, kOpenSteps};
constexpr HandlerFault kPortRefused{12, "VC_INIT", CmcCode::TransportFailed, kOpenSteps};
constexpr HandlerFault kStatusFailed{43, "EXTERN_STAT"};
constexpr HandlerFault kNoCircuit{44, "VC_ALLOC", CmcCode::TransportFailed, kOpenSteps};
constexpr HandlerFault kNoFurtherService{48, "VC_QUERY", CmcCode::TransportFailed, kOpenSteps};
constexpr HandlerFault kReadFailed{49, "VC_READ"};
constexpr HandlerFault kWriteFailed{49, "VC_WRITE"};
constexpr HandlerFault kBreakFailed{49, "VC_CNTRL"};
constexpr HandlerFault kNoService{50, "VC_QUERY", CmcCode::TransportFailed, kOpenSteps};
constexpr int kNoCircuitError = -1;
constexpr int kNoServiceError = -5;
constexpr int kNoFurtherServiceError = -12;

constexpr qsizetype kLongestWrite = 498;
constexpr std::uint8_t kParametersLength = 12;

// al is read as an error code only when carry is set, so both are tested.
bool IsBusy(const NasiRegisters& result)
{
    const auto code = static_cast<NasiCode>(result.al);
    return result.carry && (code == NasiCode::PortBusy || code == NasiCode::PortReserved);
}

// Holds one circuit to a server's port. Requests go through NasiInterrupt, which signals failure
// by the carry flag. Open sets handle_, which names the circuit in later calls until Cleanup gives
// it back.
class NasiSlot : public Handler {
public:
    using Handler::Handler;

    CmcCode Init() override { return IsNasiPresent() ? CmcCode::Ok : Fail(kNoDriver); }

    CmcCode Open(const CmcOpenParams& params) override
    {
        const NasiRegisters allocated = NasiInterrupt({VC_ALLOC});
        if (allocated.carry)
            return Fail(kNoCircuit, kNoCircuitError);
        handle_ = allocated.al;
        const CmcCode code = ConnectFirstFree(params);
        // A circuit that got no port is given back through Cleanup, without Close's wait for
        // output.
        if (code == CmcCode::Ok)
            StartPolling(params, NasiCircuit::Of(handle_)->Socket().Number());
        else
            Cleanup();
        return code;
    }

    CmcCount Read(std::span<char> buffer) override
    {
        // A larger buffer is filled only in part; cx then tells how many bytes came, and the rest
        // is left to the next read.
        const std::uint16_t wanted = std::min(buffer.size(), kNasiLongestRead);
        const auto result =
            NasiInterrupt({.ah = VC_READ, .al = handle_, .cx = wanted, .received = buffer.data()});
        return result.carry ? AsCount(Fail(kReadFailed, result.al)) : result.cx;
    }

    CmcCode Send(QByteArrayView bytes) override
    {
        // A block of 1200 bytes goes out as 498, 498 and 204. The pump runs between pieces, not
        // before the first, and a failing piece ends the send with the earlier ones already gone.
        for (qsizetype sent = 0; sent < bytes.size(); sent += kLongestWrite) {
            if (sent > 0)
                PumpPending();
            const std::uint16_t count = std::min(bytes.size() - sent, kLongestWrite);
            const auto result =
                NasiInterrupt({.ah = VC_WRITE, .al = handle_, .cx = count, .toSend = bytes.data() + sent});
            if (result.carry)
                return Fail(kWriteFailed, result.al);
        }
        return CmcCode::Ok;
    }

    CmcCode GetStatus(ChcLineStatus& status) override
    {
        const NasiRegisters result = NasiInterrupt({EXTERN_STAT, handle_});
        if (result.carry)
            return Fail(kStatusFailed, result.al);
        status = NasiModemLines(result.al);
        return CmcCode::Ok;
    }

    CmcCode Break(std::chrono::milliseconds) override
    {
        const NasiRegisters result = NasiInterrupt({.ah = VC_CNTRL, .al = handle_, .cx = kNasiBreakRequest});
        return result.carry ? Fail(kBreakFailed, result.al) : CmcCode::Ok;
    }

    CmcCode Close() override
    {
        // Output gets up to kNasiPatience to leave. The result of the wait is ignored: the circuit
        // is given back either way.
        PumpUntil([this] { return !IsStillSending(); }, kNasiPatience);
        return Cleanup();
    }

    CmcCode Cleanup() override
    {
        // The handle is cleared as it is handed over, so a second call, such as one after Close,
        // does nothing.
        if (handle_ != 0)
            NasiInterrupt({VC_DISCON, std::exchange(handle_, 0)});
        return CmcCode::Ok;
    }

private:
    // Goes through the services that match the pattern until one accepts both the circuit and the
    // line settings. A busy or reserved port leads to the next match, any other failure ends the
    // search. With two matches, both busy, the third query fails and gives kNoFurtherService; a
    // first query that fails gives kNoService.
    CmcCode ConnectFirstFree(const CmcOpenParams& params)
    {
        NasiStatusBlock status{NasiName().size()};
        std::ranges::copy(NasiPattern(params), status.begin() + kStatusNameOffset);
        for (bool queryAgain = false;; queryAgain = true) {
            if (NasiInterrupt({.ah = VC_QUERY, .al = handle_, .cx = queryAgain, .status = &status}).carry)
                return queryAgain ? Fail(kNoFurtherService, kNoFurtherServiceError)
                                  : Fail(kNoService, kNoServiceError);

            NasiRegisters result = NasiInterrupt({VC_INIT, handle_});
            if (!result.carry)
                result = SetLine(status, params);
            if (!IsBusy(result))
                return result.carry ? Fail(kPortRefused, result.al) : CmcCode::Ok;
            PumpPending();
        }
    }

    // After VC_CONFIG the block gets its new length and settings and goes out with a second
    // VC_INIT, told from the first by bx = 1. The port number is read from the very place that the
    // copy then overwrites.
    NasiRegisters SetLine(NasiStatusBlock& status, const CmcOpenParams& params) const
    {
        const NasiRegisters configured = NasiInterrupt({VC_CONFIG, handle_, 1, 1, &status});
        if (configured.carry)
            return configured;
        status[1] = kParametersLength;
        status[2] = 0;
        std::ranges::copy(PortParameters(status[kStatusPortOffset], NasiLineOf(params)),
                          status.begin() + kStatusPortOffset);
        return NasiInterrupt({.ah = VC_INIT, .al = handle_, .bx = 1, .status = &status});
    }

    // A failed call counts as nothing left to send, so Close does not wait on a circuit that no
    // longer answers.
    bool IsStillSending() const
    {
        const NasiRegisters result = NasiInterrupt({VC_XMIT_STAT, handle_});
        return !result.carry && result.ah != 0 && result.al == 1;
    }

    // 0 means no circuit.
    NasiHandle handle_ = 0;
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV NASI DLL", "hndnasi1", ""};
    return InitHandler<NasiSlot>(*block, kIdentity);
}

} // namespace korva
