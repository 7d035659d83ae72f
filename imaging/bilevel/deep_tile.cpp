// The deep codes: arithmetically coded symbols, whose probabilities depend on the blocks to the left and
// above.
#include "imaging/bilevel/format/coder_range.h"
#include "imaging/bilevel/format/model_selector.h"
#include "imaging/bilevel/mosaic.h"
#include "imaging/bilevel/tile_decoders.h"

#include <climits>

namespace korva {
namespace {

constexpr int kCorrupt = -1;

class ArithmeticDecoder {
public:
    // The first window takes 32 bits. Starting from nothing, TakeBits fetches five bytes for it
    // and keeps 8 bits in hand.
    explicit ArithmeticDecoder(TileInput& input) : input_(input) { code_ = TakeBits(kCodeBits); }

    // The index whose interval holds the code value, or kCorrupt.
    int Decode(std::span<const std::uint16_t> counts, const std::array<std::uint8_t, kLookupSize>& lookup)
    {
        // A count is 16 bits wide, so a target that passes this check is below 65535, and its high
        // byte is a valid index into the lookup.
        const std::uint32_t target = code_ / range_.Unit();
        if (target >= counts.back() || input_.Overrun())
            return kCorrupt;
        // The lookup is only a hint, clamped to the last count. The search ends there at the
        // latest, because the target is below counts.back().
        std::size_t above = std::min<std::size_t>(lookup[target >> kLookupShift], counts.size() - 1);
        while (counts[above] <= target)
            ++above;
        // A hint beyond the right interval cannot be corrected by searching upwards. Past this
        // check the interval owns at least one count, so the range never shrinks to a unit of 0,
        // which would break the division above.
        if (above == 0 || counts[above - 1] > target)
            return kCorrupt;

        // What remains of the code value is less than the interval's width, so sliding by that
        // width's leading zeros loses no set bits. With a unit of 0xFFFF and 0x4000 counts, the
        // width is 0x3FFFC000, the shift is 2 and the unit becomes 0xFFFF again.
        code_ -= range_.Unit() * counts[above - 1];
        const int shift = range_.Narrow(counts[above] - counts[above - 1]);
        code_ = code_ << shift | TakeBits(shift);
        return static_cast<int>(above - 1);
    }

private:
    // At least one bit always stays in hand, which decides where a tile is expected to end.
    std::uint32_t TakeBits(int count)
    {
        // The comparison includes equality, so a byte is fetched even when the bits in hand would
        // just suffice. Bits already used drift upwards in bits_ and are masked off below.
        for (; bitCount_ <= count; bitCount_ += CHAR_BIT)
            bits_ = bits_ << CHAR_BIT | input_.Next();
        bitCount_ -= count;
        return static_cast<std::uint32_t>(bits_ >> bitCount_ & ((std::uint64_t{1} << count) - 1));
    }

    TileInput& input_;
    std::uint64_t bits_ = 0;
    int bitCount_ = 0;
    std::uint32_t code_;
    CoderRange range_;
};

template <const BlockFamily& family>
class DeepRuns {
public:
    // The code value reads this far ahead.
    static constexpr int kSlack = kCodeBits / CHAR_BIT;

    DeepRuns(TileInput& input, const TpcDecodeState& state)
        : tables_(*state.tables), decoder_(input), selector_(family, tables_, state.contextRow)
    {
    }

    // A mode switch yields a run of no blocks, so the loop goes on until a symbol brings blocks.
    // False means corrupt data, or 17 switches in a row.
    bool Next(BlockRun& run)
    {
        for (int switches = 0; switches <= kMaxSwitches; ++switches) {
            const int symbol = selector_.Mode() == SymbolMode::Normal
                                   ? NextSymbol(tables_.large, family.contextCount, kSymbolCount)
                                   : NextSymbol(tables_.small, kRunSymbolCount, kRunSymbolCount);
            if (symbol == kCorrupt)
                return false;
            run = selector_.Advance(symbol);
            if (run.count > 0)
                return true;
        }
        return false;
    }

private:
    // No encoder needs two in a row, and corrupt data could yield thousands from every bit.
    static constexpr int kMaxSwitches = 16;

    template <typename Model>
    int NextSymbol(const Model& model, int rowCount, int symbolCount)
    {
        const int row = selector_.Row();
        // The row comes from the tables or from the previous symbol, so it is checked before it
        // indexes the model.
        const int index = row < rowCount ? decoder_.Decode(model.counts[row], model.lookup[row]) : kCorrupt;
        if (index == kCorrupt || family.general)
            return index;
        const int symbol = model.symbols[row][index];
        // In run mode the symbol becomes both a shift count and the next row, so a table byte of
        // 16 or more must stop here.
        return symbol < symbolCount ? symbol : kCorrupt;
    }

    // Declared ahead of selector_, whose initialiser already uses this reference.
    const CodecTables& tables_;
    ArithmeticDecoder decoder_;
    ModelSelector selector_;
};

template <const BlockFamily& family>
using DeepMosaic = Mosaic<family, DeepRuns<family>>;

} // namespace

TpcResult TPC_300DPI_DEEP_TILE(const TpcTileParams& params, const TpcStreamOps& input,
                               const TpcStreamOps& output, const TpcDecodeState& state)
{
    return DeepMosaic<kFamily300>(params, input, state).Decode(output);
}

TpcResult TPC_200DPI_DEEP_TILE(const TpcTileParams& params, const TpcStreamOps& input,
                               const TpcStreamOps& output, const TpcDecodeState& state)
{
    return DeepMosaic<kFamily200>(params, input, state).Decode(output);
}

TpcResult TPC_GENBIN_DEEP_TILE(const TpcTileParams& params, const TpcStreamOps& input,
                               const TpcStreamOps& output, const TpcDecodeState& state)
{
    return DeepMosaic<kFamilyGeneral>(params, input, state).Decode(output);
}

} // namespace korva
