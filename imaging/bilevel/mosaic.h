// What all tile decoders share: lays the blocks of a tile into bands of rows, and writes those requested.
#pragma once

#include "imaging/bilevel/box.h"
#include "imaging/bilevel/tile_decoders.h"
#include "imaging/bilevel/tile_input.h"

#include <algorithm>
#include <cstring>

namespace korva {

// Runs is made from the TileInput and the TpcDecodeState, and has
//   static constexpr int kSlack;  how far from the tile's end it may stop reading
//   bool Next(BlockRun&);         false when the data are corrupt
template <const BlockFamily& family, typename Runs>
class Mosaic {
public:
    // toTileEnd_ is true only when the request includes the tile's last row: with 100 rows in the
    // tile, lastRow must be 99.
    Mosaic(const TpcTileParams& params, const TpcStreamOps& input, const TpcDecodeState& state)
        : state_(state),
          bytesPerRow_(static_cast<int>(BytesPerRow(params.width))),
          blocksPerRow_(family.BlocksPerRow(params.width)),
          toTileEnd_(state.lastRow == params.rows - 1),
          input_(input, state.input, state.tileBytes, Runs::kSlack),
          runs_(input_, state)
    {
    }

    TpcResult Decode(const TpcStreamOps& output)
    {
        const TpcResult corrupt = toTileEnd_ ? TpcResult::BadTile : TpcResult::ReadFailed;
        const int firstGroup = state_.firstRow / kHeight;
        const int lastGroup = state_.lastRow / kHeight;
        // As many whole row groups as the band has room for. It must be at least one, since the
        // loop below advances by this number. With blocks two rows high and 8 bytes a row, a band
        // of 64 bytes holds 64 / 16 = 4 groups.
        const int bandGroups = static_cast<int>(state_.band.size()) / (kHeight * bytesPerRow_);

        // Runs follow one another in the stream, so the groups above the request are decoded too,
        // but not painted.
        for (int group = 0; group < firstGroup; ++group) {
            if (!ReadGroup(nullptr))
                return corrupt;
        }
        for (int group = firstGroup; group <= lastGroup; group += bandGroups) {
            const int groups = std::min(bandGroups, lastGroup - group + 1);
            if (!ReadBand(groups))
                return corrupt;
            if (const TpcResult result = WriteBand(output, group * kHeight, groups * kHeight); Failed(result))
                return result;
        }
        // At the tile's end nothing may be left over, neither blocks of the last run nor more
        // input than the slack allows. A request that stops earlier leaves the rest of the tile
        // unread and unchecked.
        return toTileEnd_ && (pending_.count > 0 || !input_.Finish()) ? TpcResult::BadTile : TpcResult::Done;
    }

private:
    static constexpr int kHeight = family.blockHeight;
    static constexpr int kWidth = family.blockWidth;
    static constexpr int kBlocksPerByte = kPixelsPerByte / kWidth;
    static constexpr unsigned kBlackRow = (1U << kWidth) - 1;

    bool ReadBand(int groups)
    {
        const int groupBytes = kHeight * bytesPerRow_;
        // Paint only sets bits, so what the previous band left behind must be cleared first.
        std::memset(state_.band.data(), 0, groups * groupBytes);
        for (int group = 0; group < groups; ++group) {
            if (!ReadGroup(&state_.band[group * groupBytes]))
                return false;
        }
        return true;
    }

    // Into white rows, or nowhere.
    bool ReadGroup(std::uint8_t* rows)
    {
        // A run may go on past the end of a group. With 100 blocks to a group, a run of 150 fills
        // this one and leaves 50 in pending_ for the next.
        BlockRun run = pending_;
        for (int column = 0; column < blocksPerRow_;) {
            if (run.count == 0 && !runs_.Next(run))
                return false;
            const int count = std::min(run.count, blocksPerRow_ - column);
            if (run.block != kWhiteBlock && rows) {
                for (int painted = 0; painted < count; ++painted)
                    Paint(rows, column + painted, run.block);
            }
            column += count;
            run.count -= count;
        }
        pending_ = run;
        return true;
    }

    void Paint(std::uint8_t* rows, unsigned column, std::uint8_t block) const
    {
        const std::uint32_t pattern = block == kBlackBlock ? ~0U : state_.tables->Pattern(family, block);
        // The leftmost block takes the highest bits. With blocks two pixels wide, four to a byte,
        // column 5 is the second block of byte 1, so the shift is (4 - 1 - 1) * 2 = 4.
        const int shift = (kBlocksPerByte - 1 - column % kBlocksPerByte) * kWidth;
        const int stride = bytesPerRow_;
        std::uint8_t* byte = rows + column / kBlocksPerByte;
        // The pattern holds the top row in its highest bits: for a block of 2 by 2, 0b0111 gives
        // 01 to the upper row and 11 to the lower.
        for (int row = 0; row < kHeight; ++row)
            byte[row * stride] |= (pattern >> (kHeight - 1 - row) * kWidth & kBlackRow) << shift;
    }

    TpcResult WriteBand(const TpcStreamOps& output, int topRow, int rowCount) const
    {
        // The request may begin or end inside a group. With groups of two rows and a request for
        // rows 5 to 6, a band of both groups starts at row 4, so its rows 1 to 2 are written.
        const int first = std::max(state_.firstRow - topRow, 0);
        const int last = std::min(state_.lastRow - topRow, rowCount - 1);
        return WriteRows(output, &state_.band[first * bytesPerRow_], last - first + 1, bytesPerRow_,
                         state_.firstColumn, state_.lastColumn);
    }

    const TpcDecodeState& state_;
    int bytesPerRow_;
    int blocksPerRow_;
    bool toTileEnd_;
    TileInput input_;
    Runs runs_;
    BlockRun pending_{kWhiteBlock, 0};
};

} // namespace korva
