#include "platform/drivers/netbios.h"

#include "platform/text.h"

#include <QNetworkInterface>
#include <QtEndian>

#include <algorithm>
#include <sys/socket.h>

namespace korva {
namespace {

constexpr char kSection[] = "NetBIOS";
constexpr qsizetype kHeaderSize = sizeof(quint32);
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr std::chrono::seconds kSendPatience{60};

// All zeros on a machine without a network card.
QByteArray NodeAddress()
{
    for (const QNetworkInterface& card : QNetworkInterface::allInterfaces()) {
        const QByteArray address = QByteArray::fromHex(card.hardwareAddress().toLatin1());
        if (address.size() == kNodeAddressSize && address.count('\0') < kNodeAddressSize)
            return address;
    }
    return {kNodeAddressSize, '\0'};
}

sockaddr* Generic(sockaddr_in& address)
{
    return reinterpret_cast<sockaddr*>(&address);
}

bool FindOwnAddress(const Descriptor& socket, sockaddr_in& address)
{
    socklen_t size = sizeof address;
    return getsockname(socket.Number(), Generic(address), &size) == 0;
}

template <typename Number>
QByteArray BytesOf(Number number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

} // namespace

void NetBios::Wait::Watch(const Descriptor& descriptor)
{
    notifier.setSocket(descriptor.Number());
    notifier.setEnabled(ncb.has_value());
}

void NetBios::Wait::Complete(NcbCode code)
{
    Ncb done = std::move(*ncb);
    Cancel();
    done.code = code;
    done.post(done);
}

void NetBios::Wait::Cancel()
{
    notifier.setEnabled(false);
    ncb.reset();
}

NetBios::NetBios()
{
    QObject::connect(&listen_.notifier, &QSocketNotifier::activated, [this] { OnCall(); });
    QObject::connect(&datagram_.notifier, &QSocketNotifier::activated, [this] { OnDatagram(); });
    QObject::connect(&receive_.notifier, &QSocketNotifier::activated, [this] { OnSessionData(); });
}

Ncb NetBios::NetBIOSCall(Ncb ncb)
{
    ncb.code = Run(ncb);
    return ncb;
}

NcbCode NetBios::Run(Ncb& ncb)
{
    switch (ncb.command) {
    case NcbCommand::AdapterStatus:
        ncb.buffer = NodeAddress();
        return NcbCode::Ok;
    case NcbCommand::AddName:
        if (!name_.isEmpty())
            return NcbCode::NameTableFull;
        name_ = ncb.name.leftJustified(kNetBiosNameSize, '\0', true);
        return NcbCode::Ok;
    case NcbCommand::DeleteName:
        if (ncb.name != name_)
            return NcbCode::NameNotFound;
        DeleteName();
        return NcbCode::Ok;
    case NcbCommand::Listen:
        return Post(listen_, ncb, calls_);
    case NcbCommand::ReceiveDatagram:
        return Post(datagram_, ncb, datagrams_);
    case NcbCommand::SendDatagram:
        return SendDatagram(ncb);
    case NcbCommand::Receive:
        return session_.IsUp() ? Post(receive_, ncb, session_.Socket()) : NcbCode::NoSession;
    case NcbCommand::Send:
        return Send(ncb.buffer);
    case NcbCommand::HangUp:
        HangUp();
        return NcbCode::Ok;
    default:
        return ReadEndpoints(kSection).isEmpty() ? NcbCode::NoAdapter : NcbCode::InvalidCommand;
    }
}

NcbCode NetBios::Post(Wait& wait, const Ncb& ncb, const Descriptor& descriptor)
{
    if (name_.isEmpty())
        return NcbCode::NameNotFound;
    wait.ncb = ncb;
    wait.ncb->buffer.clear();
    wait.Watch(descriptor);
    return NcbCode::Pending;
}

NcbCode NetBios::SendDatagram(const Ncb& ncb)
{
    if (name_.isEmpty())
        return NcbCode::NameNotFound;
    const auto endpoint = FindEndpoint(kSection, DecodeText(ncb.callName).trimmed());
    sockaddr_in station{};
    if (!endpoint || Resolve(*endpoint, station) != 0)
        return NcbCode::NoAnswer;
    if (station.sin_addr.s_addr != station_.sin_addr.s_addr || station.sin_port != station_.sin_port) {
        if (const NcbCode code = Attach(station); code != NcbCode::Ok)
            return code;
    }
    const int error = datagrams_.WriteAll(name_ + BytesOf(callPort_) + ncb.buffer, kSendPatience);
    return error == 0 ? NcbCode::Ok : NcbCode::NoAnswer;
}

// Calls are taken only at the address from which the station is reached.
NcbCode NetBios::Attach(const sockaddr_in& station)
{
    Descriptor datagrams(socket(AF_INET, SOCK_DGRAM | kSocketFlags, 0));
    Descriptor calls(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    sockaddr_in address = station;
    if (connect(datagrams.Number(), Generic(address), sizeof address) != 0 ||
        !FindOwnAddress(datagrams, address))
        return NcbCode::NoAnswer;
    address.sin_port = 0;
    if (bind(calls.Number(), Generic(address), sizeof address) != 0 || listen(calls.Number(), 1) != 0 ||
        !FindOwnAddress(calls, address))
        return NcbCode::NoResources;

    station_ = station;
    callPort_ = address.sin_port;
    datagram_.Watch(datagrams);
    listen_.Watch(calls);
    datagrams_ = std::move(datagrams);
    calls_ = std::move(calls);
    return NcbCode::Ok;
}

NcbCode NetBios::Send(QByteArrayView message) const
{
    const int error =
        session_.Write(BytesOf(qToBigEndian<quint32>(message.size())).append(message), kSendPatience);
    return error == 0 ? NcbCode::Ok : error == EAGAIN ? NcbCode::TimedOut : NcbCode::SessionClosed;
}

void NetBios::HangUp()
{
    receive_.Cancel();
    session_.Close();
    header_.clear();
    leftOfMessage_ = 0;
}

void NetBios::DeleteName()
{
    HangUp();
    listen_.Cancel();
    datagram_.Cancel();
    calls_.Close();
    datagrams_.Close();
    station_ = {};
    name_.clear();
}

void NetBios::OnCall()
{
    sockaddr_in caller{};
    socklen_t size = sizeof caller;
    Descriptor call(accept4(calls_.Number(), Generic(caller), &size, kSocketFlags));
    if (!call || caller.sin_addr.s_addr != station_.sin_addr.s_addr)
        return;
    HangUp();
    session_.Adopt(std::move(call));
    listen_.Complete(NcbCode::Ok);
}

void NetBios::OnDatagram()
{
    QByteArray bytes(datagram_.ncb->length, '\0');
    const ssize_t size = recv(datagrams_.Number(), bytes.data(), bytes.size(), MSG_TRUNC);
    // An error only says that nobody took an earlier datagram of ours.
    if (size < 0)
        return;
    datagram_.ncb->buffer = bytes.left(size);
    datagram_.Complete(size > bytes.size() ? NcbCode::Incomplete : NcbCode::Ok);
}

void NetBios::OnSessionData()
{
    if (header_.size() < kHeaderSize) {
        if (!Fill(header_, kHeaderSize))
            return;
        leftOfMessage_ = qFromBigEndian<quint32>(header_.constData());
    }
    const qsizetype size = std::min(leftOfMessage_, receive_.ncb->length);
    if (!Fill(receive_.ncb->buffer, size))
        return;
    leftOfMessage_ -= size;
    if (leftOfMessage_ == 0)
        header_.clear();
    receive_.Complete(leftOfMessage_ == 0 ? NcbCode::Ok : NcbCode::Incomplete);
}

bool NetBios::Fill(QByteArray& bytes, qsizetype size)
{
    const qsizetype held = bytes.size();
    if (held == size)
        return true;
    bytes.resize(size);
    const int count = session_.Read(std::span(bytes.data() + held, size - held));
    bytes.resize(held + std::max(count, 0));
    if (count < 0)
        receive_.Complete(NcbCode::SessionClosed);
    return count == size - held;
}

} // namespace korva
