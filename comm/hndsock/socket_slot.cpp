#include "comm/hndsock/socket_slot.h"

#include "include/text_field.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>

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

} // namespace

CmcCode SocketSlot::Init()
{
    const int error = circuit_.Prepare();
    return error == 0 ? CmcCode::Ok : Fail(kNoSocket, error);
}

CmcCode SocketSlot::Open(const CmcOpenParams& params)
{
    patience_ = std::chrono::seconds(std::max<int>(params.uTimer, 1));
    if (const CmcCode code = Init(); code != CmcCode::Ok)
        return code;
    const Endpoint host{DecodeText(FieldText(params.ServerName)),
                        LeadingNumber(DecodeText(FieldText(params.Target)))};
    if (const int error = circuit_.Connect(host, patience_))
        return Fail(error == EINPROGRESS ? kNoAnswer : kNotConnected, error);
    StartPolling(params, circuit_.Socket().Number());
    return CmcCode::Ok;
}

CmcCount SocketSlot::Read(std::span<char> buffer)
{
    const int count = circuit_.Read(buffer);
    if (count >= 0)
        return count;
    if (count == TcpCircuit::kEnded)
        return AsCount(Fail(kConnectionEnded));
    return AsCount(Fail(count == -ENOTCONN ? kReadUnconnected : kReadFailed, -count));
}

CmcCode SocketSlot::Send(QByteArrayView bytes)
{
    const int error = circuit_.Write(bytes, patience_);
    return error == 0 ? CmcCode::Ok : Fail(error == ENOTCONN ? kConnectionEnded : kWriteFailed, error);
}

CmcCode SocketSlot::GetStatus(ChcLineStatus& status)
{
    // The other side's close comes after the last of its bytes, and shows once they have been read, also
    // when the caller holds the reading back. A reset or a failure shows at once while the reading is held,
    // as an overrun: what had not been read is lost. A connection that has broken can take no data either,
    // which tells it from one that the host has closed in order.
    const bool broken = circuit_.Socket().HasBroken();
    const bool writable = circuit_.Socket().IsWritable();
    if (!circuit_.IsUp())
        status = broken || !writable ? 0 : kLineClosedInOrder;
    else if (broken && Block().ReceiveHeld)
        status = CHC_OVERRUN;
    else
        status = CHC_DSR | CHC_DCD | (writable ? CHC_CTS : 0);
    return CmcCode::Ok;
}

CmcCode SocketSlot::Close()
{
    const int error = circuit_.Close();
    return error == 0 ? CmcCode::Ok : Fail(kCloseFailed, error);
}

void SocketSlot::Poll()
{
    Block().ErrorInfo.ExtendedError = 0;
    if (RaiseStatusChange() || !circuit_.IsUp())
        return;
    // The read that finds the end tells of the line at once, before anything can be sent into it.
    if (RaiseRead() && !circuit_.IsUp())
        RaiseStatusChange();
}

} // namespace korva
