#include "tools/encoder/symbols.h"

#include <algorithm>
#include <bit>

namespace korva {
namespace {

// From here on the longer runs of run mode pay for the two switches.
constexpr std::size_t kRunModeLength = 128;

// The longest runs first. The symbols from first to last stand for 1, 2, 4, ... blocks.
void AppendRun(std::vector<std::uint8_t>& symbols, std::size_t length, int first, int last)
{
    while (length > 0) {
        const int doublings = std::min<int>(std::bit_width(length) - 1, last - first);
        symbols.push_back(first + doublings);
        length -= std::size_t{1} << doublings;
    }
}

} // namespace

std::vector<std::uint8_t> SymbolsOf(std::span<const std::uint8_t> blocks, const BilevelCode& code)
{
    std::vector<std::uint8_t> symbols;
    for (auto start = blocks.begin(); start != blocks.end();) {
        const std::uint8_t block = *start;
        const auto end =
            std::find_if(start, blocks.end(), [&](std::uint8_t other) { return other != block; });
        const std::size_t length = end - start;
        start = end;

        if (block >= kFirstPattern) {
            symbols.insert(symbols.end(), length, block);
        } else if (block == kBlackBlock) {
            AppendRun(symbols, length, kFirstBlackRun, kFirstPattern - 1);
        } else if (length < kRunModeLength) {
            AppendRun(symbols, length, kFirstWhiteRun, kFirstBlackRun - 1);
        } else {
            symbols.push_back(kSwitchMode);
            AppendRun(symbols, length, kFirstWhiteRun, code.deep ? kLastDeepRunSymbol : kLastBaseRunSymbol);
            // A decoder stops at the tile's last block, and would find a further symbol left over.
            if (end != blocks.end())
                symbols.push_back(kSwitchMode);
        }
    }
    return symbols;
}

} // namespace korva
