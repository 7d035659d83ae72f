// The base codes: one byte for each symbol.
#include "imaging/bilevel/mosaic.h"
#include "imaging/bilevel/tile_decoders.h"

namespace korva {
namespace {

// Turns symbols into runs for Mosaic. The switch symbol yields no run but toggles the mode, which
// then holds across calls until the next switch.
class BaseRuns {
public:
    static constexpr int kSlack = 0;

    BaseRuns(TileInput& input, const TpcDecodeState&) : input_(input) {}

    bool Next(BlockRun& run)
    {
        int symbol = input_.Next();
        for (; symbol == kSwitchMode; symbol = input_.Next()) {
            // Ends the loop on an input that would go on giving the switch symbol past its end.
            if (input_.Overrun())
                return false;
            mode_ = Switched(mode_);
        }
        // In run mode only symbols up to kLastBaseRunSymbol are valid, and a greater one stops the
        // decoding.
        if (mode_ == SymbolMode::Run && symbol > kLastBaseRunSymbol)
            return false;
        run = RunOf(symbol, mode_);
        return true;
    }

private:
    TileInput& input_;
    SymbolMode mode_ = SymbolMode::Normal;
};

} // namespace

TpcResult TPC_300DPI_BASE_TILE(const TpcTileParams& params, const TpcStreamOps& input,
                               const TpcStreamOps& output, const TpcDecodeState& state)
{
    // The Mosaic is built anew for each call, and only the block family differs from the 200 dpi
    // entry.
    return Mosaic<kFamily300, BaseRuns>(params, input, state).Decode(output);
}

TpcResult TPC_200DPI_BASE_TILE(const TpcTileParams& params, const TpcStreamOps& input,
                               const TpcStreamOps& output, const TpcDecodeState& state)
{
    return Mosaic<kFamily200, BaseRuns>(params, input, state).Decode(output);
}

} // namespace korva
