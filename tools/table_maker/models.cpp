/*
 * Gives each block symbol its share of a context number, then turns counts of symbols per context
 * into cumulative frequency tables. AssignContexts reads the codebook, so it comes after the
 * codebook is trained and before TrainModels, whose selector works from the same tables.
 * TrainModels replays the symbols in coding order, sorts them by mode into two histograms, and
 * fills the two models once the counting is done.
 */
#include "tools/table_maker/models.h"

#include "imaging/bilevel/format/model_selector.h"
#include "tools/encoder/blocks.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>
#include <vector>

namespace korva {
namespace {

constexpr std::int64_t kTotalCount = 0xFFFF;

// What a symbol seen in a row's own context counts for, beside one seen in any context.
constexpr std::int64_t kOwnContextWeight = 1000;

// Each digit of a context is the number of black pixels in a group of them.
struct Digit {
    std::uint32_t pixels;
    int weight;
};

// For blocks 8 wide: each pixel of the left block's right edge, and three of the bottom edge above.
constexpr Digit kWideLeft[] = {{0x00000001, 1}, {0x00000100, 2}, {0x00010000, 4}, {0x01000000, 8}};
// Each edge pixel has a bit of its own, so left (0 to 15) plus above (0 to 112) tells 128 contexts
// apart.
constexpr Digit kWideAbove[] = {{0x02, 16}, {0x10, 32}, {0x40, 64}};

// For blocks 4 wide: the halves of those two edges.
constexpr Digit kGeneralLeft[] = {{0x0011, 1}, {0x1100, 3}};
// Two pixels a group make a digit of 0 to 2 in base 3: left gives up to 8, above up to 72, and the
// sum 81 contexts.
constexpr Digit kGeneralAbove[] = {{0x3, 9}, {0xC, 27}};

std::array<std::uint8_t, kSymbolCount> ContextShares(const BlockFamily& family, const CodecTables& tables,
                                                     std::span<const Digit> digits)
{
    std::array<std::uint8_t, kSymbolCount> shares{};
    for (int block = 0; block < kSymbolCount; ++block) {
        const std::uint32_t pattern =
            block == kBlackBlock ? BlackPattern(family) : tables.Pattern(family, block);
        for (const Digit& digit : digits)
            shares[block] += std::popcount(pattern & digit.pixels) * digit.weight;
    }
    return shares;
}

template <int rowCount, int symbolCount>
class Histogram {
public:
    void Count(int row, int symbol)
    {
        ++seen_[row][symbol];
        ++seenAnywhere_[symbol];
    }

    void Fill(const BlockFamily& family, SymbolModel<rowCount, symbolCount>& model) const
    {
        for (int row = 0; row < rowCount; ++row) {
            const Row weights = Weights(row);
            auto& symbols = model.symbols[row];
            auto& counts = model.counts[row];
            std::iota(symbols.begin(), symbols.end(), 0);
            // The sort is stable, so symbols of equal weight stay in numeric order and the result
            // is fixed.
            if (!family.general)
                std::ranges::stable_sort(symbols, std::greater(),
                                         [&](int symbol) { return weights[symbol]; });

            const std::int64_t total = std::reduce(weights.begin(), weights.end());
            // A symbol gets 1 outright plus its share, rounded down, of the rest. So none has an
            // empty range, and from a first count of 0 the sum cannot pass kTotalCount.
            for (int index = 0; index < symbolCount; ++index)
                counts[index + 1] =
                    counts[index] + 1 + weights[symbols[index]] * (kTotalCount - symbolCount) / total;
            for (int high = 0; high < kLookupSize; ++high) {
                // Finds the range that holds the value: with counts 0, 300 and 900, 512 gives
                // index 1. The search leaves out the last count, so a value beyond it still gives
                // the last symbol.
                const auto above = std::upper_bound(counts.begin(), counts.end() - 1, high << kLookupShift);
                model.lookup[row][high] = above - counts.begin() - 1;
            }
        }
    }

private:
    using Row = std::array<std::int64_t, symbolCount>;

    // A symbol seen twice in this row and five times in all weighs 2 * 1000 + 5 + 1 = 2006. In a
    // row without samples the overall counts decide, and the 1 keeps the total above zero.
    Row Weights(int row) const
    {
        Row weights;
        for (int symbol = 0; symbol < symbolCount; ++symbol)
            weights[symbol] = seen_[row][symbol] * kOwnContextWeight + seenAnywhere_[symbol] + 1;
        return weights;
    }

    std::vector<Row> seen_ = std::vector<Row>(rowCount);
    Row seenAnywhere_{};
};

} // namespace

void AssignContexts(const BlockFamily& family, CodecTables& tables)
{
    if (!family.general) {
        tables.leftContexts = ContextShares(family, tables, kWideLeft);
        tables.aboveContexts = ContextShares(family, tables, kWideAbove);
        return;
    }
    const auto left = ContextShares(family, tables, kGeneralLeft);
    const auto above = ContextShares(family, tables, kGeneralAbove);
    for (int block = 0; block < kSymbolCount; ++block)
        std::ranges::transform(above, tables.pairContexts[block].begin(),
                               [&](int share) { return left[block] + share; });
}

void TrainModels(const BlockFamily& family, std::span<const std::uint8_t> symbols, int width,
                 CodecTables& tables)
{
    Histogram<kMaxContexts, kSymbolCount> large;
    Histogram<kRunSymbolCount, kRunSymbolCount> small;
    std::vector<std::uint8_t> contextRow(family.BlocksPerRow(width));
    ModelSelector selector(family, tables, contextRow);
    for (const std::uint8_t symbol : symbols) {
        // The mode and row belong to the symbol about to be coded, so they are read before Advance
        // takes it in.
        if (selector.Mode() == SymbolMode::Normal)
            large.Count(selector.Row(), symbol);
        else
            small.Count(selector.Row(), symbol);
        selector.Advance(symbol);
    }
    large.Fill(family, tables.large);
    small.Fill(family, tables.small);
}

} // namespace korva
