// Owns the non-blocking descriptor of a socket or a port.
#pragma once

#include <QByteArrayView>

#include <chrono>
#include <utility>

namespace korva {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }

    // True also when a write would fail at once.
    bool IsWritable() const;
    // True also at the end of the bytes.
    bool IsReadable() const;
    bool IsHungUp() const;
    // Whether the other side of a socket has closed it, even if its last bytes are still to be read.
    bool HasPeerClosed() const;
    // Whether a socket's connection has been reset or has failed, so that nothing more can pass either way.
    bool HasBroken() const;

    // Writes every byte, and dispatches events only while there is no room. Gives 0 or an errno, which is
    // EAGAIN when nothing was taken for as long as `patience`. Never raises SIGPIPE.
    int WriteAll(QByteArrayView bytes, std::chrono::milliseconds patience) const;

    // Gives 0 or an errno; the descriptor is gone either way.
    int Close();

private:
    short Poll(short events) const;

    int number_ = -1;
};

} // namespace korva
