#include "comm/hndsock/socket_slot.h"

#include "include/text_field.h"
#include "platform/pump.h"
#include "platform/text.h"

#include <QHostInfo>

#include <cerrno>
#include <limits>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <sys/socket.h>

namespace korva {
namespace {

constexpr HandlerFault kNoSocket{109, "socket"};
constexpr HandlerFault kNotConnected{111, "ConnectSocket"};
constexpr HandlerFault kConnectionEnded{111, "NoConnection"};
constexpr HandlerFault kNoAnswer{112, "TimerError"};
constexpr HandlerFault kWriteFailed{114, "WriteComm"};
constexpr HandlerFault kReadUnconnected{115, "LastLineStatus"};
constexpr HandlerFault kReadFailed{116, "ReadComm"};
constexpr HandlerFault kCloseFailed{117, "CloseComm"};

QList<QHostAddress> FindAddresses(const QString& name)
{
    if (QHostAddress dotted; dotted.setAddress(name))
        return {dotted};

    // A name server can take many seconds, during which the windows must stay alive.
    std::optional<QHostInfo> answer;
    QObject context;
    QHostInfo::lookupHost(name, &context, [&](const QHostInfo& host) { answer = host; });
    while (!answer)
        pumpMessages();
    return answer->addresses();
}

std::optional<in_addr> FindHost(const QString& name)
{
    for (const QHostAddress& address : FindAddresses(name)) {
        if (address.protocol() == QHostAddress::IPv4Protocol)
            return in_addr{htonl(address.toIPv4Address())};
    }
    return std::nullopt;
}

int PendingError(const Descriptor& socket)
{
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(socket.Number(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

} // namespace

CmcCode SocketSlot::Init()
{
    socket_ = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket_)
        return Fail(kNoSocket, errno);
    const int on = 1;
    setsockopt(socket_.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return CmcCode::Ok;
}

CmcCode SocketSlot::Open(const CmcOpenParams& params)
{
    patience_ = std::chrono::seconds(std::max<int>(params.uTimer, 1));
    CmcCode code = socket_ ? CmcCode::Ok : Init();
    if (code == CmcCode::Ok)
        code = Connect(params);
    connected_ = code == CmcCode::Ok;
    if (connected_)
        StartPolling(params, socket_.Number());
    else
        socket_.Close();
    return code;
}

CmcCode SocketSlot::Connect(const CmcOpenParams& params)
{
    const int port = LeadingNumber(DecodeText(FieldText(params.Target)));
    if (port < 1 || port > std::numeric_limits<in_port_t>::max())
        return Fail(kNotConnected, EINVAL);
    const auto host = FindHost(DecodeText(FieldText(params.ServerName)));
    if (!host)
        return Fail(kNotConnected, EHOSTUNREACH);

    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = *host};
    if (::connect(socket_.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS)
        return Fail(kNotConnected, errno);
    if (!PumpUntil([this] { return socket_.IsWritable(); }, patience_))
        return Fail(kNoAnswer, EINPROGRESS);
    // A refused connection is writable too.
    const int error = PendingError(socket_);
    return error == 0 ? CmcCode::Ok : Fail(kNotConnected, error);
}

CmcCount SocketSlot::Read(std::span<char> buffer)
{
    const ssize_t count = recv(socket_.Number(), buffer.data(), buffer.size(), 0);
    if (count > 0)
        return count;
    if (count == 0) {
        connected_ = false;
        return AsCount(Fail(kConnectionEnded));
    }
    if (errno == EAGAIN || errno == EINTR)
        return 0;
    return AsCount(Fail(errno == ENOTCONN ? kReadUnconnected : kReadFailed, errno));
}

CmcCode SocketSlot::Send(QByteArrayView bytes)
{
    // The system would still accept bytes for a peer that has closed, and lose them.
    const int error = connected_ ? socket_.WriteAll(bytes, patience_) : ENOTCONN;
    return error == 0 ? CmcCode::Ok : Fail(error == ENOTCONN ? kConnectionEnded : kWriteFailed, error);
}

CmcCode SocketSlot::GetStatus(ChcLineStatus& status)
{
    status = (connected_ ? CHC_DSR | CHC_DCD : 0) | (socket_.IsWritable() ? CHC_CTS : 0);
    return CmcCode::Ok;
}

CmcCode SocketSlot::Close()
{
    connected_ = false;
    // This fails only for a connection that has ended already.
    shutdown(socket_.Number(), SHUT_RDWR);
    const int error = socket_.Close();
    return error == 0 ? CmcCode::Ok : Fail(kCloseFailed, error);
}

void SocketSlot::Poll()
{
    Block().ErrorInfo.ExtendedError = 0;
    if (!RaiseStatusChange() && connected_)
        RaiseRead();
}

} // namespace korva
