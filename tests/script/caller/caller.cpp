/*
 * Calls the engine's entry points with one set of records and gathers what its callback reports.
 * Dial lets the engine fill in id, which the other calls pass on, so it comes first. The callback
 * is a static function with no object of its own and finds the Caller through a global pointer.
 */
#include "tests/script/caller/caller.h"

#include "include/text_field.h"

#include <QCoreApplication>

#include <string>

namespace korva::test {
namespace {

Caller* current = nullptr;

} // namespace

Caller::Caller(ConnectionType connectionType, int port)
    : type(connectionType),
      comm{
          1,   BaudRate::B9600, Parity::None, DataBits::Eight, StopBits::One, FlowControl::Hardware, 10, 4096,
          4096},
      callback{OnEvent, nullptr, QCoreApplication::applicationPid(), CallerKind::Task}
{
    // A second Caller would take over the events of the first, and its end would leave both
    // without them.
    current = this;
    SetField(dial.ModemName, "Direct Connection");
    SetField(dial.ServerName, "127.0.0.1");
    SetField(dial.Target, std::to_string(port));
    SetField(net.NetworkName, "Direct");
}

Caller::~Caller()
{
    current = nullptr;
    // The engine's closed windows wait for an event loop, which a test does not have.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ComCode Caller::Dial()
{
    ComDialRequest request{&callback, type, &id, {}, &comm, &dial};
    SetField(request.WorkingDir, kCommDirectory);
    return EngineCode(COM_DIAL(&request, &error));
}

ComCode Caller::Logon()
{
    return Keep(COM_LOGON(id, &net));
}

ComCode Caller::SignOn()
{
    const ComCode code = Dial();
    return code == ComCode::Ok ? Logon() : code;
}

ComCode Caller::Send(const QByteArray& bytes)
{
    return Keep(COM_SEND(id, bytes.data(), bytes.size()));
}

ComCode Caller::Keep(ComResult result)
{
    // The result was taken before this read, so error belongs to the same call, whether it failed
    // or not.
    COM_GETERRORINFO(id, &error);
    return EngineCode(result);
}

std::int32_t Caller::OnEvent(std::int16_t, std::int16_t event, std::int16_t code, const char* data,
                             std::int16_t length)
{
    if (!current)
        return 0;
    if (event == CMC_EVENT_LINE_STATUS) {
        current->statuses << code;
        return code == kLineWorking ? 0 : -1;
    }
    if (event == CMC_EVENT_DATA) {
        current->received.append(data, length);
        // The bytes are stored first, so onData finds them in received.
        if (current->onData)
            current->onData();
    }
    return 0;
}

} // namespace korva::test
