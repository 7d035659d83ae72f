/*
 * Polls one connection from a timer and passes what it finds to the callback in the connection
 * block. A tick sets InTimer, raises a changed line status, then reads once and raises the data or
 * the error; while the flag is set, a nested tick returns at once. The same flag tells Retire()
 * whether the object is still on the call stack. Failures are written to the block's error record.
 */
#include "comm/skeleton/handler.h"

#include "include/text_field.h"

#include <string>
#include <utility>

namespace korva {

CmcCode ReportFault(CmcConnection& block, const HandlerIdentity& identity, const HandlerFault& fault,
                    int extendedError, int line)
{
    CmcErrorInfo& error = block.ErrorInfo;
    error.ExtendedError = extendedError;
    error.LineNumber = line;
    SetField(error.Message, std::to_string(fault.number));
    SetField(error.FunctionName, fault.function);
    SetField(error.SourceFile, fault.sourceFile ? fault.sourceFile : identity.sourceFile);
    SetField(error.Component, identity.banner);
    return fault.code;
}

Handler::Handler(CmcConnection& block, const HandlerIdentity& identity)
    : block_(block), identity_(identity), receiveBuffer_(block.ReceiveSize), timer_([this] {
          OnTimer();
          // Tells the timer whether this tick raised an event that was not an error, and clears
          // the flag for the next tick.
          return std::exchange(madeProgress_, false);
      })
{
    block.ReceiveBuffer = receiveBuffer_.data();
    block.LastLineStatus = 0;
}

void Handler::OnTimer()
{
    if (block_.InTimer || block_.Busy)
        return;
    block_.InTimer = true;
    block_.ErrorInfo.Operation = CMC_OP_TIMER;
    block_.ErrorInfo.OperationDone = 0;
    if (IsOpen() && block_.NotifyCallback)
        Poll();
    // The callback has led to Retire(), which gave up the block, so it is not touched again. This
    // object lives on until deleteLater() takes effect.
    if (retired_)
        return;
    block_.InTimer = false;
    // The callback may have called the manager meanwhile.
    block_.ErrorInfo.Operation = CMC_OP_TIMER;
    block_.ErrorInfo.OperationDone = -CMC_OP_TIMER;
}

void Handler::Retire()
{
    retired_ = true;
    block_.HandlerSlot = nullptr;
    block_.ReceiveBuffer = nullptr;
    if (block_.InTimer)
        deleteLater();
    else
        delete this;
}

void Handler::Poll()
{
    RaiseStatusChange();
    RaiseRead();
}

void Handler::StartPolling(const CmcOpenParams& params, int descriptor)
{
    block_.PollInterval = params.uTimer;
    if (block_.NotifyCallback)
        timer_.Start(std::chrono::milliseconds(params.uTimer), descriptor);
}

bool Handler::RaiseStatusChange()
{
    ChcLineStatus status = 0;
    if (!IsOpen() || GetStatus(status) != CmcCode::Ok || status == block_.LastLineStatus)
        return false;
    block_.LastLineStatus = status;
    Notify(CMC_EVENT_LINE_STATUS, status, nullptr, 0);
    return true;
}

bool Handler::RaiseRead()
{
    if (!IsOpen() || block_.ReceiveHeld)
        return false;
    block_.ErrorInfo.ExtendedError = 0;
    const CmcCount count = Read(receiveBuffer_);
    if (count == 0 || !IsOpen())
        return false;
    // A negative count is itself the event number and goes out with the extended error, which is
    // cleared before the read so that an old one is not reported.
    Notify(count > 0 ? CMC_EVENT_DATA : count, block_.ErrorInfo.ExtendedError, receiveBuffer_.data(), count);
    return true;
}

void Handler::Notify(std::int16_t event, std::int16_t code, const char* data, std::int16_t length)
{
    block_.NotifyCallback(block_.ConnectionId, event, code, data, length);
    madeProgress_ |= event >= 0;
}

CmcCode Handler::Fail(const HandlerFault& fault, int extendedError, int line)
{
    return ReportFault(block_, identity_, fault, extendedError, line);
}

} // namespace korva
