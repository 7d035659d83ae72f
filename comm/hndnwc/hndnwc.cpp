// HNDNWC: the handler library for a port of a NetWare Connect server, reached through NASI's library.
#include "comm/hndnwc/login.h"
#include "comm/hndnwc/nwc_request.h"
#include "comm/skeleton/entry_points.h"
#include "platform/drivers/nasi_library.h"
#include "platform/drives.h"
#include "platform/module.h"
#include "platform/pump.h"
#include "platform/text.h"

#include <algorithm>

namespace korva {
namespace {

constexpr char kAllocation[] = "Netware Connect VC Allocation";
constexpr char kQuery[] = "Netware Connect Name Service Query";
constexpr char kInitialize[] = "Netware Connect Initialize";
// Stands for the codes that have no number of their own.
constexpr int kOtherNumber = 123;

// Without NASI the handler counts as one that cannot be loaded.
constexpr HandlerFault kNoLibrary{16, "LoadLibrary", CmcCode::HandlerNotLoaded};
constexpr HandlerFault kQueryFailed{kOtherNumber, kQuery};
constexpr HandlerFault kReadFailed{kOtherNumber, "Netware Connect Read", CmcCode::DriverCallFailed};
constexpr HandlerFault kStatusFailed{kOtherNumber, "Netware Connect Status", CmcCode::DriverCallFailed};
constexpr HandlerFault kWriteFailed{kOtherNumber, "Netware Connect Write"};
constexpr HandlerFault kNotLoggedIn{124, kQuery};
constexpr HandlerFault kNoService{125, kQuery};
constexpr HandlerFault kNoFreeService{130, kInitialize};

using CodeNumber = std::pair<NasiCode, int>;
constexpr CodeNumber kAllocationNumbers[] = {
    {NasiCode::NoResources, 120}, {NasiCode::NoFreeCircuit, 121}, {NasiCode::NoDriver, 122}};
constexpr CodeNumber kInitializeNumbers[] = {{NasiCode::BadHandle, 126},   {NasiCode::BadParameters, 127},
                                             {NasiCode::Unreachable, 128}, {NasiCode::LineDown, 129},
                                             {NasiCode::PortBusy, 130},    {NasiCode::PortReserved, 130},
                                             {NasiCode::NoResources, 130}, {NasiCode::NoSuchService, 131}};

// LineDown among kInitializeNumbers gives 129; NoDriver, listed only for the allocation, gives
// kOtherNumber there.
int NumberOf(NasiCode code, std::span<const CodeNumber> numbers)
{
    const auto entry = std::ranges::find(numbers, code, &CodeNumber::first);
    return entry == numbers.end() ? kOtherNumber : entry->second;
}

// Holds one circuit to a server's port. Open allocates it, finds a free service, logging in if the
// name service asks for that, and initialises the port found; handle_ then names the circuit until
// Close.
class NwcSlot : public Handler {
public:
    using Handler::Handler;

    CmcCode Init() override
    {
        // Kept for LogIn, which a later Open may need.
        iniPath_ = JoinPath(DecodeText(Block().Directory), kConnMgrIni);
        return IsNasiPresent() ? CmcCode::Ok
                               : Fail(kNoLibrary, static_cast<int>(Module::Error::FileNotFound));
    }

    CmcCode Open(const CmcOpenParams& params) override
    {
        Block().LastLineStatus = 0;
        if (const NasiCode code = NASIALLOCATEVC(handle_); code != NasiCode::Ok)
            return Check({NumberOf(code, kAllocationNumbers), kAllocation, CmcCode::NoFreeSlot}, code);
        const CmcCode code = Connect(params);
        if (code == CmcCode::Ok)
            StartPolling(params, NasiCircuit::Of(handle_)->Socket().Number());
        else
            Close();
        return code;
    }

    CmcCount Read(std::span<char> buffer) override
    {
        std::size_t total = 0;
        // count starts at 1 just to enter the loop. Reads go on until the buffer is full or one
        // brings nothing, each asking for at most kNasiLongestRead bytes.
        for (std::size_t count = 1; count > 0 && total < buffer.size(); total += count) {
            const auto room = buffer.subspan(total, std::min(buffer.size() - total, kNasiLongestRead));
            // Bytes that came before a failure are still delivered; the status then tells of the line.
            if (const NasiCode code = NASIREAD(handle_, room, count); code != NasiCode::Ok)
                return total > 0 ? total : AsCount(Check(kReadFailed, code));
        }
        return total;
    }

    CmcCode Send(QByteArrayView bytes) override
    {
        // A callback that sends is still using the receive buffer, and its data must stay the earlier.
        bool waiting = false;
        // Without a callback, inside the timer or with nothing waiting, the send goes straight on;
        // otherwise the waiting bytes are raised before the write.
        if (Block().NotifyCallback && !Block().InTimer && NASIGETRXSTATUS(handle_, waiting) == NasiCode::Ok &&
            waiting)
            RaiseRead();

        bool ready = false;
        // The wait also ends when the status call fails: NASIWRITE then runs, and its code is what
        // gets reported. Only a timeout fails here, without a code.
        if (!PumpUntil([&] { return NASIGETTXSTATUS(handle_, ready) != NasiCode::Ok || ready; },
                       kNasiPatience))
            return Fail(kWriteFailed);
        return Check(kWriteFailed, NASIWRITE(handle_, bytes));
    }

    CmcCode GetStatus(ChcLineStatus& status) override
    {
        std::uint8_t external = 0;
        const NasiCode code = NASIGETEXTERNALSTATUS(handle_, external);
        // Set before the code is checked, so status is written on failure too.
        status = NasiModemLines(external);
        return Check(kStatusFailed, code);
    }

    CmcCode Break(std::chrono::milliseconds) override
    {
        NASICONTROLREQUEST(handle_, kNasiBreakRequest);
        return CmcCode::Ok;
    }

    CmcCode Close() override
    {
        // The handle is cleared as it is passed on, so Cleanup after Close, or after a failed
        // Open, finds nothing left to disconnect.
        if (handle_ != 0)
            NASIDISCONNECT(std::exchange(handle_, 0));
        return CmcCode::Ok;
    }

    CmcCode Cleanup() override { return Close(); }

private:
    CmcCode Connect(const CmcOpenParams& params)
    {
        NasiQuery found{};
        if (const CmcCode code = FindFreeService(params, found); code != CmcCode::Ok)
            return code;
        const NasiCode code = NASIINITIALIZE(handle_, PortParameters(found.port, NwcLineOf(params)));
        // The fault is built for the code at hand: Unreachable gives 128. With Ok the number comes
        // out as kOtherNumber, but Check does not use it then.
        return Check({NumberOf(code, kInitializeNumbers), kInitialize}, code);
    }

    CmcCode FindFreeService(const CmcOpenParams& params, NasiQuery& query)
    {
        // next stays false until a match turns out unavailable, and then asks for the following
        // one. A login leaves it as it is, so the same query is repeated afterwards.
        for (bool next = false;;) {
            // Built anew each time, because the answer comes back in the same object.
            query = {NwcPattern(params)};
            const NasiCode code = NASIQUERYNAMESERVICE(handle_, query, next);
            if (code == NasiCode::LoginRequired) {
                if (const int result = LogIn(iniPath_); result != kLoggedIn)
                    return Fail(kNotLoggedIn, result);
            } else if (code != NasiCode::Ok) {
                // Once a match was unavailable, a failing query means that no free one is left;
                // before that, the code chooses the fault.
                return Check(next                              ? kNoFreeService
                             : code == NasiCode::NoSuchService ? kNoService
                                                               : kQueryFailed,
                             code);
            } else if (!query.unavailable) {
                return CmcCode::Ok;
            } else if (NamesOneService(params)) {
                // With all three parts given, no other service is meant, so asking for the next
                // would be of no use.
                return Fail(kNoFreeService);
            } else {
                next = true;
            }
        }
    }

    // line defaults to the caller's line, so the fault points there.
    CmcCode Check(const HandlerFault& fault, NasiCode code, int line = __builtin_LINE())
    {
        return code == NasiCode::Ok ? CmcCode::Ok : Fail(fault, static_cast<int>(code), line);
    }

    QString iniPath_;
    NasiHandle handle_ = 0;
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV Netware Connect DLL", "hndnwc", ""};
    return InitHandler<NwcSlot>(*block, kIdentity);
}

void MYTIMERPROC(CmcConnection* block)
{
    Handler::Of(*block).OnTimer();
}

} // namespace korva
