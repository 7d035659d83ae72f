// Turns the blocks of a tile into the symbols of a bilevel code.
#pragma once

#include "imaging/bilevel/format/codes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace korva {

std::vector<std::uint8_t> SymbolsOf(std::span<const std::uint8_t> blocks, const BilevelCode& code);

} // namespace korva
