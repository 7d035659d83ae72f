// What a connection tells its user, in the same form from a handler to the script engine and from there on.
#pragma once

#include <cstdint>

namespace korva {

// Set bits of the line-status word.
using ChcLineStatus = std::int16_t;
inline constexpr ChcLineStatus CHC_CTS = 0x01; // the line can take data
inline constexpr ChcLineStatus CHC_DSR = 0x02; // the connection is established
inline constexpr ChcLineStatus CHC_DCD = 0x04; // the connection is up
inline constexpr ChcLineStatus CHC_OVERRUN = 0x08;
inline constexpr ChcLineStatus CHC_PARITY_ERROR = 0x10;
inline constexpr ChcLineStatus CHC_FRAMING_ERROR = 0x20;
inline constexpr ChcLineStatus CHC_RX_OVERFLOW = 0x40;
inline constexpr ChcLineStatus kLineWorking = CHC_CTS | CHC_DSR | CHC_DCD;
// A connection that the other side has closed in order, once all that it sent has been delivered: it could
// still take data. One that has broken cannot.
inline constexpr ChcLineStatus kLineClosedInOrder = CHC_CTS;

// A negative event is a failed read: the event and the length are its result, the code is the extended error.
inline constexpr std::int16_t CMC_EVENT_DATA = 0;        // the data are valid only during the call
inline constexpr std::int16_t CMC_EVENT_LINE_STATUS = 1; // the code is the new ChcLineStatus

using ComCallback = std::int32_t (*)(std::int16_t id, std::int16_t event, std::int16_t code, const char* data,
                                     std::int16_t length);

} // namespace korva
