#include "platform/drivers/tcp_circuit.h"

#include "platform/pump.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

namespace korva {

int TcpCircuit::Prepare()
{
    if (socket_)
        return 0;
    Descriptor made(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!made)
        return errno;
    Own(std::move(made));
    return 0;
}

int TcpCircuit::Dial(const Endpoint& endpoint)
{
    sockaddr_in address{};
    if (const int error = Resolve(endpoint, address))
        return error;
    if (const int error = Prepare())
        return error;
    const int result = connect(socket_.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return result == 0 || errno == EINPROGRESS ? 0 : errno;
}

int TcpCircuit::DialResult()
{
    if (!socket_.IsWritable())
        return EINPROGRESS;
    // A refused connection is writable too.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket_.Number(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return errno;
    up_ = error == 0;
    return error;
}

int TcpCircuit::Connect(const Endpoint& endpoint, std::chrono::milliseconds patience)
{
    int error = Dial(endpoint);
    if (error == 0)
        PumpUntil([&] { return (error = DialResult()) != EINPROGRESS; }, patience);
    if (error != 0)
        Close();
    return error;
}

void TcpCircuit::Adopt(Descriptor accepted)
{
    Own(std::move(accepted));
    up_ = true;
}

int TcpCircuit::Close()
{
    up_ = false;
    // This fails only for a connection that has ended already.
    shutdown(socket_.Number(), SHUT_RDWR);
    return socket_.Close();
}

int TcpCircuit::Read(std::span<char> buffer)
{
    const ssize_t count = recv(socket_.Number(), buffer.data(), buffer.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    // A reset ends the connection as surely as the peer's close does.
    if (count <= 0)
        up_ = false;
    if (count < 0)
        return -errno;
    return count == 0 ? kEnded : count;
}

int TcpCircuit::Write(QByteArrayView bytes, std::chrono::milliseconds patience) const
{
    // The system would still accept bytes for a peer that has closed, and lose them.
    return up_ ? socket_.WriteAll(bytes, patience) : ENOTCONN;
}

void TcpCircuit::Own(Descriptor socket)
{
    socket_ = std::move(socket);
    const int on = 1;
    setsockopt(socket_.Number(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace korva
