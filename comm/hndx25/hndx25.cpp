// HNDX25: the handler library for an X.25 call through a gateway. It has no poll: a receive is always posted.
#include "comm/skeleton/entry_points.h"
#include "include/text_field.h"
#include "platform/drivers/x25.h"
#include "platform/pump.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace korva {
namespace {

constexpr HandlerFault kNoLibrary{93, "x25init", CmcCode::TransportAbsent};
constexpr HandlerFault kCallNotPlaced{95, "x25gatewcall"};
constexpr HandlerFault kCallFailed{95, "EiconWait"};
constexpr HandlerFault kSendRefused{98, "x25send"};
constexpr HandlerFault kSendFailed{98, "EiconWait"};
constexpr HandlerFault kHangUpRefused{99, "x25hangup", CmcCode::ReleaseFailed};
constexpr HandlerFault kHangUpFailed{99, "EiconWait", CmcCode::ReleaseFailed};
constexpr HandlerFault kUnknownGateway{134, "x25gatewcall"};
constexpr HandlerFault kCallRefused{135, "x25gatewcall"};

constexpr int kLongestGateway = 15;
constexpr int kLongestAddress = 31;
constexpr int kHighestPort = 48;

const auto WM_POSTRECV = static_cast<QEvent::Type>(QEvent::registerEventType());

X25Library::Destination DestinationOf(const CmcOpenParams& params)
{
    const int port = LeadingNumber(DecodeText(FieldText(params.Reserved1)));
    return {DecodeText(FieldText(params.ServerName)).left(kLongestGateway).toUpper(),
            port >= 1 && port <= kHighestPort ? port : 1,
            DecodeText(FieldText(params.PhoneNumber)).left(kLongestAddress)};
}

QDeadlineTimer CallDeadline(const CmcOpenParams& params)
{
    const std::chrono::seconds timeout(LeadingNumber(DecodeText(FieldText(params.Reserved2))));
    return timeout.count() > 0 ? QDeadlineTimer(timeout, Qt::PreciseTimer) : QDeadlineTimer::Forever;
}

class X25Slot;

// The slots whose call is up, by its logical session number.
QHash<int, X25Slot*> calls;

class X25Slot : public Handler {
public:
    using Handler::Handler;

    CmcCode Init() override { return library_.X25INIT() ? CmcCode::Ok : Report(kNoLibrary); }

    CmcCode Open(const CmcOpenParams& params) override
    {
        if (const CmcCode code = PlaceCall(params); code != CmcCode::Ok) {
            library_.X25EXIT();
            return code;
        }
        calls.insert(lsn_, this);
        Block().PollInterval = params.uTimer;
        rearm_ = false;
        receivedLength_ = 0;
        Block().LastLineStatus = lastStatus_ = kLineWorking;
        if (Block().NotifyCallback)
            Notify(CMC_EVENT_LINE_STATUS, kLineWorking, nullptr, 0);
        return CmcCode::Ok;
    }

    // Data arrive only through the callback.
    CmcCount Read(std::span<char>) override { return 0; }

    CmcCode Send(QByteArrayView bytes) override
    {
        if (!library_.X25SEND(bytes))
            return Report(kSendRefused);
        return EiconWait(X25Command::Send) ? CmcCode::Ok : Report(kSendFailed);
    }

    CmcCode GetStatus(ChcLineStatus& status) override
    {
        status = Block().LastLineStatus;
        return CmcCode::Ok;
    }

    CmcCode Close() override
    {
        calls.remove(lsn_);
        if (!library_.X25HANGUP())
            return Report(kHangUpRefused);
        return EiconWait(X25Command::Clear) ? CmcCode::Ok : Report(kHangUpFailed);
    }

    CmcCode Cleanup() override
    {
        calls.remove(lsn_);
        library_.X25EXIT();
        return CmcCode::Ok;
    }

    void OnReceived(const X25DONEINFO& record)
    {
        rearm_ = record.result == X25Code::Ok || record.result == X25Code::MoreData;
        if (rearm_) {
            std::ranges::copy(record.data, Block().ReceiveBuffer);
            receivedLength_ = record.data.size();
        } else {
            Block().LastLineStatus = 0;
        }
        QCoreApplication::postEvent(this, new QEvent(WM_POSTRECV));
    }

    // Unlike a poll, this also runs while a call of the manager is waiting.
    void RaiseEvents()
    {
        if (!Block().NotifyCallback)
            return;
        Block().InTimer = true;
        if (const int length = std::exchange(receivedLength_, 0))
            Notify(CMC_EVENT_DATA, Block().ErrorInfo.ExtendedError, Block().ReceiveBuffer, length);
        if (calls.contains(lsn_))
            RearmAndRaiseStatus();
        if (!IsRetired())
            Block().InTimer = false;
    }

private:
    void customEvent(QEvent* event) override
    {
        if (event->type() == WM_POSTRECV)
            EICONCHCWNDPROC(lsn_);
    }

    CmcCode PlaceCall(const CmcOpenParams& params)
    {
        if (!library_.X25GATEWCALL(lsn_, DestinationOf(params)))
            return library_.X25ERROR() == X25Code::UnknownGateway ? Fail(kUnknownGateway)
                                                                  : Report(kCallNotPlaced);
        if (!EiconWait(X25Command::Call, CallDeadline(params)))
            return library_.X25ERROR() == X25Code::Refused ? Fail(kCallRefused) : Report(kCallFailed);
        return PostReceive() ? CmcCode::Ok : Report(kCallFailed);
    }

    bool EiconWait(X25Command command, QDeadlineTimer deadline = QDeadlineTimer::Forever)
    {
        for (PumpPending();; pumpMessages()) {
            if (X25DONEINFO record; library_.X25DONE(record) && record.command == command)
                return record.result == X25Code::Ok;
            if (deadline.hasExpired())
                return false;
        }
    }

    bool PostReceive() { return library_.X25RECV(x25Buffer_, POSTRECV); }

    // While the caller holds the reading back, no receive is posted, so that the gateway's window holds the
    // host back, and the hold is looked at again at each poll interval. A call cleared meanwhile shows once a
    // receive is posted again.
    void RearmAndRaiseStatus()
    {
        if (rearm_ && Block().ReceiveHeld)
            QTimer::singleShot(std::max<int>(Block().PollInterval, 1), this,
                               [this] { EICONCHCWNDPROC(lsn_); });
        else if (std::exchange(rearm_, false) && !PostReceive())
            Block().LastLineStatus = 0;
        if (std::exchange(lastStatus_, Block().LastLineStatus) != Block().LastLineStatus)
            Notify(CMC_EVENT_LINE_STATUS, lastStatus_, nullptr, 0);
    }

    CmcCode Report(const HandlerFault& fault, int line = __builtin_LINE())
    {
        return Fail(fault, static_cast<int>(library_.X25ERROR()), line);
    }

    std::vector<char> x25Buffer_ = std::vector<char>(Block().ReceiveSize);
    X25Library library_;
    int lsn_ = 0;
    ChcLineStatus lastStatus_ = 0; // the one that the callback was last told
    bool rearm_ = false;
    int receivedLength_ = 0;
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV EICON DLL", "hndx25"};
    return InitHandler<X25Slot>(*block, kIdentity);
}

void POSTRECV(const X25DONEINFO* record)
{
    if (X25Slot* slot = calls.value(record->lsn))
        slot->OnReceived(*record);
}

void EICONCHCWNDPROC(int lsn)
{
    if (X25Slot* slot = calls.value(lsn))
        slot->RaiseEvents();
}

} // namespace korva
