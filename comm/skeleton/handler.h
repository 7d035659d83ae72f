// The slot of one connection in a handler library. A transport derives from it, and the skeleton does the
// rest.
#pragma once

#include "include/connmgr.h"
#include "platform/poll_timer.h"

#include <QByteArrayView>
#include <QObject>

#include <chrono>
#include <span>
#include <vector>

namespace korva {

// How a library signs its error reports.
struct HandlerIdentity {
    const char* banner;
    const char* sourceFile;
    const char* slotCheck = "CHC Resource Check"; // the call named when all slots are in use
};

// One kind of failure.
struct HandlerFault {
    int number; // connmgr.ini has its text
    const char* function;
    CmcCode code = CmcCode::TransportFailed;
    const char* sourceFile = nullptr; // when it is not the library's usual one
};

// Fills the connection's error record and gives the fault's code.
CmcCode ReportFault(CmcConnection& block, const HandlerIdentity& identity, const HandlerFault& fault,
                    int extendedError, int line);

class Handler : public QObject {
public:
    Handler(CmcConnection& block, const HandlerIdentity& identity);

    static Handler& Of(const CmcConnection& block) { return *static_cast<Handler*>(block.HandlerSlot); }

    // Checks that the transport can be used.
    virtual CmcCode Init() { return CmcCode::Ok; }
    // Ends with StartPolling(), or leaves the transport closed.
    virtual CmcCode Open(const CmcOpenParams& params) = 0;
    // Never waits: 0 when nothing has arrived.
    virtual CmcCount Read(std::span<char> buffer) = 0;
    virtual CmcCode Send(QByteArrayView bytes) = 0;
    virtual CmcCode GetStatus(ChcLineStatus& status) = 0;
    virtual CmcCode Break(std::chrono::milliseconds) { return CmcCode::Ok; }
    // Polling has stopped before either is called. Cleanup() may also come while the connection is open.
    virtual CmcCode Close() = 0;
    virtual CmcCode Cleanup() { return CmcCode::Ok; }

    // Runs Poll() unless a call or another poll is working on the connection.
    void OnTimer();
    void StopPolling() { timer_.Stop(); }
    // Gives up the block and deletes this object, which may still be inside its callback.
    void Retire();

protected:
    // Raises the events of one tick: a change of status, then what one read brings.
    virtual void Poll();

    // Only a connection with a callback is polled. A readable descriptor does not wait for the next tick.
    void StartPolling(const CmcOpenParams& params, int descriptor = PollTimer::kNoDescriptor);

    // Each tells whether it raised an event. The callback may have closed the connection, after which
    // they do nothing. While the caller holds the receiving back, RaiseRead reads nothing.
    bool RaiseStatusChange();
    bool RaiseRead();
    void Notify(std::int16_t event, std::int16_t code, const char* data, std::int16_t length);

    CmcCode Fail(const HandlerFault& fault, int extendedError = 0, int line = __builtin_LINE());

    CmcConnection& Block() const { return block_; }
    bool IsRetired() const { return retired_; }
    bool IsOpen() const { return !retired_ && (block_.Flags & CmcConnection::kOpen); }

private:
    CmcConnection& block_;
    const HandlerIdentity& identity_;
    std::vector<char> receiveBuffer_;
    PollTimer timer_;
    bool madeProgress_ = false;
    bool retired_ = false;
};

} // namespace korva
