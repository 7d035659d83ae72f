// A TCP connection, as the sockets handlers and the network drivers use one.
#pragma once

#include "platform/descriptor.h"
#include "platform/drivers/endpoints.h"

#include <cerrno>
#include <span>

namespace korva {

// The operations that can fail give 0 or an errno.
class TcpCircuit {
public:
    // What Read() gives once the other side has closed and all its bytes have been read.
    static constexpr int kEnded = -ESHUTDOWN;

    // Makes the socket, unless there is one.
    int Prepare();
    // Starts to connect. DialResult() is EINPROGRESS until the other side has answered.
    int Dial(const Endpoint& endpoint);
    int DialResult();
    // Both of these, with the wait between them.
    int Connect(const Endpoint& endpoint, std::chrono::milliseconds patience);
    void Adopt(Descriptor accepted);
    int Close();

    bool IsUp() const { return up_; }
    const Descriptor& Socket() const { return socket_; }

    // Never waits: the number of bytes, or minus an errno.
    int Read(std::span<char> buffer);
    int Write(QByteArrayView bytes, std::chrono::milliseconds patience) const;

private:
    void Own(Descriptor socket);

    Descriptor socket_;
    bool up_ = false;
};

} // namespace korva
