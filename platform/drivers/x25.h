// The X.25 library: a virtual call through a gateway, which WIN.INI [X.25] maps to a TCP endpoint.
#pragma once

#include "platform/drivers/tcp_circuit.h"

#include <QSocketNotifier>

#include <deque>

namespace korva {

enum class X25Command { Call = 0, Receive = 2, Send = 3, Clear = 8 };

enum class X25Code {
    Ok = 0,
    MoreData = 6, // a receive that filled its buffer
    NoCall = 8,
    Cleared = 10,
    Refused = 21,
    NotLoaded = 64,
    Unreachable = 65,
    NothingCompleted = 255,
    UnknownGateway = 259,
    CallInProgress = 266,
};

// The completion of a command.
struct X25DONEINFO {
    int lsn = 0;
    X25Command command{};
    X25Code result{};
    std::span<const char> data; // what a receive brought
};

// Carries one call at a time. A command that gives true has been started, and completes later; after false,
// or a completion that is a failure, X25ERROR() tells why.
class X25Library {
public:
    using PostRoutine = void (*)(const X25DONEINFO*);

    struct Destination {
        QString gateway;
        int port;
        QString address;
    };

    X25Library();

    bool X25INIT();
    // Gives up any call, whatever its state.
    void X25EXIT();
    X25Code X25ERROR() const { return error_; }

    // The logical session number is unique in the program.
    bool X25GATEWCALL(int& lsn, const Destination& destination);
    bool X25SEND(QByteArrayView bytes);
    bool X25HANGUP();
    // Collects the oldest completion of those three.
    bool X25DONE(X25DONEINFO& record);

    // Completes from the event loop, in a call of the routine. The buffer must last until then.
    bool X25RECV(std::span<char> buffer, PostRoutine post);

private:
    bool Fail(X25Code error);
    void Complete(X25Command command, X25Code result);
    void CheckCall();
    void Receive();

    TcpCircuit circuit_;
    int lsn_ = 0;
    bool calling_ = false;
    X25Code error_ = X25Code::Ok;
    std::deque<X25DONEINFO> completed_;
    std::span<char> buffer_;
    PostRoutine post_ = nullptr;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

} // namespace korva
