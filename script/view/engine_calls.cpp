#include "script/view/engine_calls.h"

#include "include/dialscpt.h"
#include "platform/module.h"

namespace korva {
namespace {

std::int16_t connectionId = 0;

// The engine is linked against this library, so the way back is by name.
template <typename Function, typename... Arguments>
void CallEngine(const char* name, Arguments... arguments)
{
    const Module engine("DIALSCPT");
    if (Function* entry = nullptr; engine.Bind(entry, name))
        entry(connectionId, arguments...);
}

} // namespace

void SetConnectionId(std::int16_t id)
{
    connectionId = id;
}

void SendCharacter(char character)
{
    CallEngine<decltype(COM_SEND)>("COM_SEND", &character, 1);
}

void StopAttempt()
{
    CallEngine<decltype(COM_MANUALSTATUS)>("COM_MANUALSTATUS", ManualStatus::Stop);
}

} // namespace korva
