// How the client validation program's answer reaches the main program.
//
// The main program listens on a local socket and owns a small block of shared memory. Both have random
// decimal names, which the other program gets as -hwnd= and -mem=, and only the same user can open them. The
// answer is one line on the socket.
#pragma once

#include <QString>

namespace korva {

inline constexpr int kMaxClientIdLength = 32;
inline constexpr char kCancelledClientId[] = "xx";

// The first byte of the answer.
enum class ValidationAnswer : char { InBlock = 'M', InLine = 'T', Failed = 'F' };

// A fresh name for a socket or a block.
int NewChannelName();

class ClientIdBlock {
public:
    static constexpr int kSize = 42;

    // Creates a block, which goes with this object.
    ClientIdBlock();
    // Opens the main program's block.
    explicit ClientIdBlock(int name);
    ~ClientIdBlock();
    Q_DISABLE_COPY_MOVE(ClientIdBlock)

    bool IsOpen() const { return descriptor_ >= 0; }
    int Name() const { return name_; }

    bool Write(const QString& id) const;
    QString Read() const;

private:
    int name_;
    bool owned_;
    int descriptor_;
};

} // namespace korva
