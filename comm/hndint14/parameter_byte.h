// A connection's line settings, as interrupt 14h takes them.
#pragma once

#include "include/connmgr.h"
#include "platform/drivers/bios_serial.h"

namespace korva {

// A parity bit leaves room for only seven data bits, and 9600 is the highest rate.
constexpr std::uint8_t ParameterByte(const CmcOpenParams& params)
{
    const int rate = params.Baud == BaudRate::B1200   ? BiosSerial::k1200
                     : params.Baud == BaudRate::B2400 ? BiosSerial::k2400
                                                      : BiosSerial::k9600;
    const int parity = params.Parity == Parity::Even  ? BiosSerial::kEvenParity
                       : params.Parity == Parity::Odd ? BiosSerial::kOddParity
                                                      : 0;
    const bool eightBits = params.DataBits == DataBits::Eight && parity == 0;
    return rate | parity | (params.StopBits > StopBits::One ? BiosSerial::kTwoStopBits : 0) |
           (eightBits ? BiosSerial::kEightBits : BiosSerial::kSevenBits);
}

} // namespace korva
