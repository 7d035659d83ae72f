#include "platform/drivers/x25.h"

#include <QStringList>

namespace korva {
namespace {

constexpr char kSection[] = "X.25";
constexpr std::chrono::seconds kSendPatience{60};

int lastLsn = 0;

// The line for this address on this port, else the port's, else the gateway's.
std::optional<Endpoint> FindRoute(const X25Library::Destination& destination)
{
    for (QStringList parts{destination.gateway, QString::number(destination.port), destination.address};
         !parts.isEmpty(); parts.removeLast()) {
        if (auto endpoint = FindEndpoint(kSection, parts.join(',')))
            return endpoint;
    }
    return std::nullopt;
}

X25Code CallResult(int error)
{
    return error == 0 ? X25Code::Ok : error == ECONNREFUSED ? X25Code::Refused : X25Code::Unreachable;
}

} // namespace

X25Library::X25Library()
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Receive(); });
}

bool X25Library::X25INIT()
{
    return !ReadEndpoints(kSection).isEmpty() || Fail(X25Code::NotLoaded);
}

void X25Library::X25EXIT()
{
    notifier_.setEnabled(false);
    circuit_.Close();
    calling_ = false;
    completed_.clear();
}

bool X25Library::X25GATEWCALL(int& lsn, const Destination& destination)
{
    X25EXIT();
    const auto endpoint = FindRoute(destination);
    if (!endpoint)
        return Fail(X25Code::UnknownGateway);
    lsn = lsn_ = ++lastLsn;
    if (const int error = circuit_.Dial(*endpoint))
        Complete(X25Command::Call, CallResult(error));
    else
        calling_ = true;
    return true;
}

bool X25Library::X25SEND(QByteArrayView bytes)
{
    if (!circuit_.IsUp())
        return Fail(X25Code::NoCall);
    Complete(X25Command::Send, circuit_.Write(bytes, kSendPatience) == 0 ? X25Code::Ok : X25Code::Cleared);
    return true;
}

bool X25Library::X25HANGUP()
{
    if (!circuit_.Socket())
        return Fail(X25Code::NoCall);
    X25EXIT();
    Complete(X25Command::Clear, X25Code::Ok);
    return true;
}

bool X25Library::X25DONE(X25DONEINFO& record)
{
    if (calling_)
        CheckCall();
    if (completed_.empty())
        return Fail(calling_ ? X25Code::CallInProgress : X25Code::NothingCompleted);
    record = completed_.front();
    completed_.pop_front();
    error_ = record.result;
    return true;
}

bool X25Library::X25RECV(std::span<char> buffer, PostRoutine post)
{
    if (!circuit_.IsUp())
        return Fail(X25Code::NoCall);
    buffer_ = buffer;
    post_ = post;
    notifier_.setSocket(circuit_.Socket().Number());
    notifier_.setEnabled(true);
    return true;
}

bool X25Library::Fail(X25Code error)
{
    error_ = error;
    return false;
}

void X25Library::Complete(X25Command command, X25Code result)
{
    completed_.push_back({lsn_, command, result});
}

void X25Library::CheckCall()
{
    const int error = circuit_.DialResult();
    calling_ = error == EINPROGRESS;
    if (!calling_)
        Complete(X25Command::Call, CallResult(error));
}

void X25Library::Receive()
{
    const int count = circuit_.Read(buffer_);
    if (count == 0)
        return;
    notifier_.setEnabled(false);
    X25DONEINFO record{lsn_, X25Command::Receive, X25Code::Cleared};
    if (count > 0) {
        record.result = count == std::ssize(buffer_) ? X25Code::MoreData : X25Code::Ok;
        record.data = buffer_.first(count);
    }
    post_(&record);
}

} // namespace korva
