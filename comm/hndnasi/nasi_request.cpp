/*
 * Turns a connection's parameters into the name pattern and the line codes of a NASI request. The
 * pattern starts as all wildcards, so an empty field leaves its part open, and the three texts are
 * laid over it in order before it is normalised. The line codes come from two tables and a choice
 * by parity.
 */
#include "comm/hndnasi/nasi_request.h"

#include "include/text_field.h"

namespace korva {
namespace {

// By BaudRate, and by StopBits.
constexpr std::uint8_t kRateCodes[] = {7, 10, 14, 15, 15, 16, 16, 16, 16};
constexpr std::uint8_t kStopCodes[] = {0, 0, 1, 2};

constexpr std::uint8_t kSevenBits = 2;
constexpr std::uint8_t kEightBits = 3;
constexpr std::uint8_t kOneStopBit = 0;
constexpr std::uint8_t kNoParity = 0;
constexpr std::uint8_t kOddParity = 1;
constexpr std::uint8_t kEvenParity = 2;

} // namespace

NasiName NasiPattern(const CmcOpenParams& params)
{
    NasiName name;
    name.fill(kNasiWildcard);
    const NasiNamePart* part = kNasiNameParts;
    for (const auto text :
         {FieldText(params.ServerName), FieldText(params.Target), FieldText(params.Reserved1)}) {
        text.copy(name.data() + part->start, name.size() - part->start);
        ++part;
    }
    return Normalised(name);
}

NasiLine NasiLineOf(const CmcOpenParams& params)
{
    const std::uint8_t rate = kRateCodes[static_cast<int>(params.Baud)];
    const std::uint8_t stopBits = kStopCodes[static_cast<int>(params.StopBits)];
    switch (params.Parity) {
    case Parity::None: {
        // One and a half stop bits force seven data bits, even if Eight was asked for.
        const bool eightBits = params.DataBits == DataBits::Eight && params.StopBits != StopBits::OneAndAHalf;
        return {rate, eightBits ? kEightBits : kSevenBits, stopBits, kNoParity};
    }
    // These go out as eight bits without parity and with one stop bit, whatever DataBits and
    // StopBits say.
    case Parity::Space:
    case Parity::Mark:
        return {rate, kEightBits, kOneStopBit, kNoParity};
    case Parity::Odd:
        return {rate, kSevenBits, stopBits, kOddParity};
    default:
        return {rate, kSevenBits, stopBits, kEvenParity};
    }
}

} // namespace korva
