// The COM exports: each frames a member of the engine with the care of the error record.
#include "include/dialscpt.h"
#include "script/engine/engine.h"

namespace korva {
namespace {

Engine& TheEngine()
{
    // Never destroyed: at exit an open link would be closed through libraries that have already ended.
    static Engine& engine = *new Engine;
    return engine;
}

// Afterwards the record describes this call, and no earlier one.
template <typename... Parameters, typename... Arguments>
ComResult Recorded(Result (Engine::*call)(Parameters...), Arguments... arguments)
{
    Errors().Reset();
    const Result result = (TheEngine().*call)(arguments...);
    Errors().setGlobErrorInfoFromResult(result);
    return result.Packed();
}

} // namespace

ComResult COM_DIAL(const ComDialRequest* request, ComErrorInfo* error)
{
    const ComResult result = Recorded(&Engine::Dial, request, error != nullptr);
    if (error)
        *error = Errors().Info();
    return result;
}

ComResult COM_LOGON(std::int16_t, const CommNetInfo* net)
{
    return Recorded(&Engine::Logon, net);
}

ComResult COM_RELOGON(std::int16_t, const CommNetInfo* net)
{
    return Recorded(&Engine::Relogon, net);
}

ComResult COM_RECEIVE(std::int16_t id, char* buffer, std::int16_t length)
{
    return Recorded(&Engine::Receive, id, buffer, length);
}

ComResult COM_SEND(std::int16_t, const char* data, std::int16_t length)
{
    return Recorded(&Engine::Send, data, length);
}

ComResult COM_LINESTATUSCHANGE(std::int16_t id, std::int32_t)
{
    return TheEngine().QueryLineStatus(id).Packed();
}

ComResult COM_HANGUP(std::int16_t)
{
    return Recorded(&Engine::HangUp, ComCode::OutcomeStopped);
}

ComResult COM_GETERRORINFO(std::int16_t, ComErrorInfo* out)
{
    return TheEngine().GetErrorInfo(out).Packed();
}

ComResult COM_STOP(std::int16_t)
{
    return TheEngine().Stop().Packed();
}

ComResult COM_MANUALSTATUS(std::int16_t, ManualStatus kind)
{
    return TheEngine().SetManualStatus(kind).Packed();
}

ComResult COM_SWITCHCALLBACK(std::int16_t, const CallbackInfo* info)
{
    return Recorded(&Engine::SwitchCallback, info);
}

ComResult COM_HOLDRECEIVE(std::int16_t, bool hold)
{
    return TheEngine().HoldReceive(hold).Packed();
}

ComResult CMCCALLBACK(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                      std::int16_t length)
{
    return TheEngine().OnLinkEvent(id, event, code, data, length).Packed();
}

} // namespace korva
