/*
 * Wraps one non-blocking descriptor and reports failures as errno values. The queries share Poll,
 * which never waits, so each answer holds only for the moment. WriteAll sends what the kernel
 * takes and pumps events between attempts.
 */
#include "platform/descriptor.h"

#include "platform/pump.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korva {
namespace {

ssize_t WriteSome(int descriptor, QByteArrayView bytes)
{
    // Only send can suppress SIGPIPE; a port is no socket, so ENOTSOCK leads to write.
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return sent < 0 && errno == ENOTSOCK ? write(descriptor, bytes.data(), bytes.size()) : sent;
}

} // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    // The old descriptor closes when `other` is destroyed.
    std::swap(number_, other.number_);
    return *this;
}

bool Descriptor::IsWritable() const
{
    return Poll(POLLOUT) != 0;
}

bool Descriptor::IsReadable() const
{
    return Poll(POLLIN) != 0;
}

bool Descriptor::HasPeerClosed() const
{
    return Poll(POLLRDHUP) != 0;
}

bool Descriptor::HasBroken() const
{
    // The system reports errors and hang-ups even when no events are requested.
    return Poll(0) & (POLLERR | POLLHUP);
}

bool Descriptor::IsHungUp() const
{
    return Poll(0) & POLLHUP;
}

int Descriptor::WriteAll(QByteArrayView bytes, std::chrono::milliseconds patience) const
{
    while (!bytes.isEmpty()) {
        const ssize_t written = WriteSome(number_, bytes);
        if (written >= 0)
            bytes = bytes.sliced(written);
        else if (errno != EAGAIN && errno != EINTR)
            return errno;
        else if (!PumpUntil([this] { return IsWritable(); }, patience))
            return EAGAIN;
    }
    return 0;
}

int Descriptor::Close()
{
    // The number is cleared before the close, so the destructor cannot close it twice.
    return *this && close(std::exchange(number_, -1)) != 0 ? errno : 0;
}

short Descriptor::Poll(short events) const
{
    pollfd request{number_, events, 0};
    return poll(&request, 1, 0) > 0 ? request.revents : 0;
}

} // namespace korva
