/*
 * Turns a connection's parameters into the name pattern and the line codes for the NASI library.
 * Parts left empty stay wildcards, and NamesOneService tells whether there is no such part. The
 * line codes are table lookups by enum value.
 */
#include "comm/hndnwc/nwc_request.h"

#include "include/text_field.h"

#include <algorithm>

namespace korva {
namespace {

// By BaudRate, DataBits, StopBits and Parity.
constexpr std::uint8_t kRateCodes[] = {7, 10, 14, 15, 15, 16, 17, 18, 18};
constexpr std::uint8_t kWordLengthCodes[] = {2, 3};
constexpr std::uint8_t kStopCodes[] = {0, 0, 1, 2};
constexpr std::uint8_t kParityCodes[] = {2, 1, 4, 3, 0};

auto PartsOf(const CmcOpenParams& params)
{
    return std::array{FieldText(params.ServerName), FieldText(params.Target), FieldText(params.Reserved1)};
}

} // namespace

NasiName NwcPattern(const CmcOpenParams& params)
{
    NasiName name;
    name.fill(kNasiWildcard);
    const auto texts = PartsOf(params);
    // Each text is cut at its part's length, so a long one does not run on into the next.
    for (std::size_t index = 0; index < texts.size(); ++index)
        texts[index].copy(name.data() + kNasiNameParts[index].start, kNasiNameParts[index].length);
    return name;
}

bool NamesOneService(const CmcOpenParams& params)
{
    return std::ranges::none_of(PartsOf(params), &std::string_view::empty);
}

NasiLine NwcLineOf(const CmcOpenParams& params)
{
    // A new enum value needs an entry at its place in the table.
    return {kRateCodes[static_cast<int>(params.Baud)], kWordLengthCodes[static_cast<int>(params.DataBits)],
            kStopCodes[static_cast<int>(params.StopBits)], kParityCodes[static_cast<int>(params.Parity)]};
}

} // namespace korva
