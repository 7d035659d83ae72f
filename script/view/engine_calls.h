// What the windows ask of the script engine.
#pragma once

#include <cstdint>

namespace korva {

void SetConnectionId(std::int16_t id);
void SendCharacter(char character);
void StopAttempt();

} // namespace korva
