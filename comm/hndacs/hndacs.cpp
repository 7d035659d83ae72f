// HNDACS: the handler library for a line of an IBM asynchronous connection server, reached over NetBIOS.
#include "comm/hndacs/acs_messages.h"
#include "comm/skeleton/entry_points.h"
#include "include/text_field.h"
#include "platform/drivers/netbios.h"
#include "platform/pump.h"

#include <algorithm>

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr HandlerFault kRefused{53, "NCB.RCV.DG", CmcCode::ServerRefused};
constexpr HandlerFault kNoCallBack{54, "NCB.LISTEN", CmcCode::NoCallBack};
constexpr HandlerFault kNameNotAdded{59, "NCB.ADD.NAME"};
constexpr HandlerFault kListenFailed{59, "NCB.LISTEN"};
constexpr HandlerFault kNoDatagrams{59, "NCB.RCV.DG"};
constexpr HandlerFault kStrangeDatagram{59, "NCB.RCV.DG", CmcCode::ServerError};
constexpr HandlerFault kSessionNotStarted{59, "post_handler"};
constexpr HandlerFault kSendFailed{59, "CHCsend"};
constexpr HandlerFault kBreakFailed{59, "CHCbreak"};
constexpr HandlerFault kCloseFailed{59, "CHCclose"};
constexpr HandlerFault kNoNetBios{61, "NetBiosRequest", CmcCode::TransportAbsent, "hndacs2"};

constexpr int kCalls = 3;
constexpr auto kTimeToCallBack = 11s;
constexpr auto kTimeToAnswer = 61s;
constexpr int kNoAnswer = AsCount(CmcCode::NoCallBack);

std::uint8_t nameCounter = 0;

// 0 for success, -1 when the session is no more, or else the code itself.
int NcbResult(NcbCode code)
{
    switch (code) {
    case NcbCode::Ok:
    case NcbCode::Incomplete:
    case NcbCode::Pending:
        return 0;
    case NcbCode::TimedOut:
    case NcbCode::NoSession:
    case NcbCode::SessionClosed:
        return -1;
    default:
        return static_cast<int>(code);
    }
}

// The node address is written as one little-endian number.
QByteArray UniqueName(QByteArray nodeAddress)
{
    std::ranges::reverse(nodeAddress);
    return "CHC" + nodeAddress.toHex().toUpper() + static_cast<char>(++nameCounter);
}

class AcsSlot : public Handler {
public:
    using Handler::Handler;

    CmcCode Init() override
    {
        const NcbCode code = netBios_.NetBIOSCall({NcbCommand::Invalid}).code;
        return code == NcbCode::InvalidCommand ? CmcCode::Ok : Fail(kNoNetBios, static_cast<int>(code));
    }

    CmcCode Open(const CmcOpenParams& params) override
    {
        inbox_ = {};
        reply_.reset();
        sessionUp_ = receiving_ = false;
        name_ = UniqueName(netBios_.NetBIOSCall({NcbCommand::AdapterStatus}).buffer);
        if (const int result = NcbSubmit({.command = NcbCommand::AddName, .name = name_}))
            return Fail(kNameNotAdded, result);
        const CmcCode code = Connect(params);
        if (code == CmcCode::Ok)
            StartPolling(params);
        else
            Leave();
        return code;
    }

    CmcCount Read(std::span<char> buffer) override
    {
        const CmcCount count = inbox_.TakeData(buffer);
        KeepReceiving();
        return count;
    }

    CmcCode Send(QByteArrayView bytes) override { return Check(kSendFailed, SendMessage(DataFrame(bytes))); }

    CmcCode GetStatus(ChcLineStatus& status) override
    {
        status = inbox_.TakeStatus();
        return CmcCode::Ok;
    }

    CmcCode Break(std::chrono::milliseconds) override
    {
        return Check(kBreakFailed, SendMessage(BreakMessage()));
    }

    CmcCode Close() override
    {
        if (sessionUp_ && reply_ != AcsType::WillCallBack && reply_ != AcsType::Refusal)
            Check(kCloseFailed, SendMessage(DisconnectMessage()));
        return Check(kCloseFailed, Leave());
    }

    CmcCode Cleanup() override
    {
        Leave();
        return CmcCode::Ok;
    }

private:
    void Poll() override
    {
        // Whoever hears that the line is down stops listening, so the server's last data go first.
        const bool lastDataWait = inbox_.HasEnded() && inbox_.QueueCount() > 0;
        if (!lastDataWait && RaiseStatusChange() && IsOpen())
            Block().LastLineStatus &= kLineWorking;
        RaiseRead();
    }

    CmcCode Connect(const CmcOpenParams& params)
    {
        const auto onCall = [this](const Ncb& ncb) { sessionUp_ = ncb.code == NcbCode::Ok; };
        if (const int result = NcbSubmit({.command = NcbCommand::Listen, .name = name_, .post = onCall}))
            return Fail(kListenFailed, result);
        if (const int result = ReceiveDatagram())
            return Fail(kNoDatagrams, result);

        int result = 0;
        for (int call = 0; call < kCalls && !sessionUp_ && !IsTurnedDown(); ++call)
            result = CallServer(params);
        if (IsTurnedDown())
            return Fail(reply_ == AcsType::Refusal ? kRefused : kStrangeDatagram);
        return sessionUp_ ? Check(kSessionNotStarted, StartSession()) : Fail(kNoCallBack, result);
    }

    bool IsTurnedDown() const { return reply_ && reply_ != AcsType::WillCallBack; }

    // A server that has promised to call back is only waited for.
    int CallServer(const CmcOpenParams& params)
    {
        if (!reply_) {
            const QByteArray server = QByteArrayView(FieldText(params.ServerName)).toByteArray();
            if (const int result = NcbSubmit({.command = NcbCommand::SendDatagram,
                                              .buffer = ConnectRequest(params),
                                              .callName = server.leftJustified(kNetBiosNameSize, ' ', true)}))
                return result;
        }
        PumpUntil([this] { return sessionUp_ || IsTurnedDown(); }, kTimeToCallBack);
        return sessionUp_ ? 0 : kNoAnswer;
    }

    int StartSession()
    {
        KeepReceiving();
        PumpUntil([this] { return inbox_.HasGreeted() || inbox_.HasEnded(); }, kTimeToAnswer);
        if (!inbox_.HasGreeted())
            return kNoAnswer;
        if (const int result = SendMessage(StartMessage()))
            return result;
        if (!PumpUntil([this] { return inbox_.LineConnected() || inbox_.HasEnded(); }, kTimeToAnswer))
            return kNoAnswer;
        return inbox_.HasEnded() || !*inbox_.LineConnected() ? AsCount(CmcCode::ServerRefused) : 0;
    }

    int ReceiveDatagram()
    {
        const auto onDatagram = [this](const Ncb& ncb) {
            reply_ = TypeOf(ncb.buffer);
            if (!reply_)
                ReceiveDatagram();
        };
        return NcbSubmit(
            {.command = NcbCommand::ReceiveDatagram, .length = Block().ReceiveSize, .post = onDatagram});
    }

    // While the queue is full no receive is posted, which holds the server back and loses nothing.
    void KeepReceiving()
    {
        if (receiving_ || !sessionUp_ || inbox_.QueueCount() >= Block().ReceiveSize)
            return;
        receiving_ = NcbSubmit({.command = NcbCommand::Receive,
                                .length = Block().ReceiveSize,
                                .post = [this](const Ncb& ncb) { OnReceived(ncb); }}) == 0;
    }

    void OnReceived(const Ncb& ncb)
    {
        receiving_ = false;
        sessionUp_ = NcbResult(ncb.code) == 0;
        if (sessionUp_)
            inbox_.Accept(ncb.buffer, ncb.code == NcbCode::Incomplete);
        else
            inbox_.EndSession();
        KeepReceiving();
    }

    int Leave()
    {
        sessionUp_ = false;
        NcbSubmit({NcbCommand::HangUp});
        return NcbSubmit({.command = NcbCommand::DeleteName, .name = std::exchange(name_, {})});
    }

    int SendMessage(const QByteArray& message) { return NcbSubmit({NcbCommand::Send, message}); }

    int NcbSubmit(Ncb ncb) { return NcbResult(netBios_.NetBIOSCall(std::move(ncb)).code); }

    CmcCode Check(const HandlerFault& fault, int result, int line = __builtin_LINE())
    {
        return result == 0 ? CmcCode::Ok : Fail(fault, result, line);
    }

    NetBios netBios_;
    QByteArray name_;
    std::optional<AcsType> reply_; // the server's datagram
    bool sessionUp_ = false;
    bool receiving_ = false;
    AcsInbox inbox_;
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV IBM ACS DLL", "hndacs1"};
    return InitHandler<AcsSlot>(*block, kIdentity);
}

} // namespace korva
