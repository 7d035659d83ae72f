// Loads the tables of a code, and walks the tiles of its container.
#include "imaging/bilevel/box.h"
#include "imaging/bilevel/codec_memory.h"
#include "imaging/bilevel/tile_decoders.h"
#include "include/bilvcode.h"
#include "include/codecio.h"
#include "platform/drives.h"
#include "platform/profile.h"

#include <algorithm>
#include <array>

namespace korva {
namespace {

constexpr int kMaxTableDirectoryLength = 65;

// The general family's base code has none.
constexpr std::pair<TpcCompression, TileDecoder*> kTileDecoders[] = {
    {TpcCompression::Base300, TPC_300DPI_BASE_TILE},     {TpcCompression::Base200, TPC_200DPI_BASE_TILE},
    {TpcCompression::Deep300, TPC_300DPI_DEEP_TILE},     {TpcCompression::Deep200, TPC_200DPI_DEEP_TILE},
    {TpcCompression::DeepGeneral, TPC_GENBIN_DEEP_TILE},
};

// Null for a code that FindBilevelCode knows but that has no tile decoder. DecodeTile answers that
// with BadRequest.
TileDecoder* DecoderOf(const BilevelCode& code)
{
    for (const auto& [compression, decoder] : kTileDecoders) {
        if (compression == code.compression)
            return decoder;
    }
    return nullptr;
}

TpcResult LoadInstalledTables(const BilevelCode& code, CodecTables& tables)
{
    // The file name is appended as it is, with no separator put between it and the configured
    // directory.
    const QString directory = WinIni().String("TPICTCOM", "TPCPATH", "", kMaxTableDirectoryLength);
    return LoadTables(code, tables, [&](const QString& name) { return ToNativePath(directory + name); });
}

// Where the tiles lie in the image and in the stream.
class TileTable {
public:
    // Offsets count from the start of the table, so the position is noted before anything is read.
    // A stream without tell gets a base of 0, which GoTo then does not use.
    TileTable(const TpcGroupRecord& group, const TpcStreamOps& input)
        : input_(input),
          base_(input.tell ? input.tell(input.stream) : 0),
          height_(group.height),
          rowsPerTile_(group.rowsPerTile)
    {
    }

    // Has to succeed before the other methods are used: they divide by the rows per tile and index
    // the offsets that are read here.
    TpcResult Read()
    {
        // The test for zero comes first because Count() divides by it. The limit on the count
        // keeps the table, which has one entry more than there are tiles, inside offsets_.
        if (rowsPerTile_ == 0 || Count() > kMaxTiles)
            return TpcResult::BadContainer;
        const bool complete =
            input_.transfer(offsets_.data(), 1, TableBytes(), input_.stream) == TableBytes();
        return complete ? TpcResult::Done : TpcResult::ReadFailed;
    }

    int TileOf(int row) const { return static_cast<int>(row / rowsPerTile_); }
    int TopRow(int tile) const { return static_cast<int>(tile * rowsPerTile_); }
    // The last tile may be shorter: 1000 rows in tiles of 300 make four tiles, the last of which
    // has 100 rows.
    std::int64_t Rows(int tile) const { return std::min(rowsPerTile_, height_ - TopRow(tile)); }

    // 0 when not recorded.
    std::uint32_t Bytes(int tile) const
    {
        // A tile ends where the next one starts, and the extra entry ends the last tile. Only for
        // that last tile does an end of 0 mean that the length is unknown.
        const std::uint32_t end = offsets_[tile + 1];
        return end == 0 && tile == Count() - 1 ? 0 : end - offsets_[tile];
    }

    // From the end of the table.
    TpcResult GoTo(int tile, std::span<std::uint8_t> scratch) const
    {
        if (input_.seek && input_.tell) {
            const bool refused =
                input_.seek(input_.stream, base_ + offsets_[tile], TpcSeekOrigin::Start) != 0;
            return refused ? TpcResult::SeekFailed : TpcResult::Done;
        }
        // Without seeking, the stream can only be read forward from the end of the table. Four
        // tiles have a table of 20 bytes, so an offset of 1020 leaves 1000 bytes to skip. An
        // offset inside the table gives a negative distance, which skips the loop and counts as a
        // failed read.
        std::int64_t distance = std::int64_t{offsets_[tile]} - TableBytes();
        while (distance > 0) {
            const int piece = static_cast<int>(std::min<std::int64_t>(distance, std::ssize(scratch)));
            if (input_.transfer(scratch.data(), 1, piece, input_.stream) != piece)
                break;
            distance -= piece;
        }
        return distance == 0 ? TpcResult::Done : TpcResult::ReadFailed;
    }

private:
    std::int64_t Count() const
    {
        // Rounds up, and gives even an image of no rows one tile, so that the table has at least
        // two entries.
        return std::max<std::int64_t>((height_ + rowsPerTile_ - 1) / rowsPerTile_, 1);
    }
    int TableBytes() const { return static_cast<int>((Count() + 1) * sizeof offsets_[0]); }

    const TpcStreamOps& input_;
    std::int64_t base_;
    std::int64_t height_;
    std::int64_t rowsPerTile_;
    std::array<std::uint32_t, kMaxTiles + 1> offsets_{};
};

// One decoding, with its tables and buffers.
class Decoding {
public:
    Decoding(const BilevelCode& code, const TpcGroupRecord& group, const TpcStreamOps& input,
             const TpcStreamOps& output)
        : code_(code), group_(group), input_(input), output_(output), tiles_(group, input)
    {
    }

    // Loads the tables, then the tile offsets, and only then settles the box, which is written
    // back into the caller's context. The first failure ends the run.
    TpcResult Run(const TpcTileCallback& callback, TpcDecodeContext& box)
    {
        TpcResult result = Prepare();
        if (!Failed(result))
            result = tiles_.Read();
        if (Failed(result))
            return result;
        if (!ResolveBox(box, group_))
            return TpcResult::BadRequest;

        const int lastTile = tiles_.TileOf(box.y + box.height - 1);
        int tile = tiles_.TileOf(box.y);
        // Only the first tile is sought. Each later one is read from wherever the decoder before
        // it left the stream. The input buffer can serve as scratch space here because no decoder
        // has run yet.
        for (result = tiles_.GoTo(tile, state_.input); !Failed(result) && tile <= lastTile; ++tile) {
            // Asked before every tile, so a non-zero answer leaves that tile undecoded, while the
            // rows of earlier tiles have already gone out.
            if (callback.procedure && callback.procedure(callback.userData) != 0)
                return TpcResult::Stopped;
            result = DecodeTile(tile, box);
        }
        return result;
    }

private:
    TpcResult Prepare()
    {
        const BlockFamily& family = code_.family;
        const std::int64_t bytesPerRow = BytesPerRow(group_.width);
        // Rejecting rows longer than the band limit guarantees at least one row group below, and
        // rejecting 0 protects the division.
        if (bytesPerRow == 0 || bytesPerRow > family.bandBytes)
            return TpcResult::BadRequest;

        // Only whole row groups count. At 300 dpi, a width of 2560 gives 320 bytes per row, so
        // 8191 / 320 makes 25 groups and the band takes 4 * 25 * 320 = 32000 bytes.
        const std::int64_t bandGroups = family.bandBytes / bytesPerRow;
        state_.band = memory_.Allocate<std::uint8_t>(family.blockHeight * bandGroups * bytesPerRow);
        state_.input = memory_.Allocate<std::uint8_t>(state_.band.size());
        if (code_.deep)
            state_.contextRow = memory_.Allocate<std::uint8_t>(family.BlocksPerRow(Width()));
        // For a deep code this is the fourth block, which is all that CodecMemory has room for.
        // Another allocation here needs a higher kMaxBlocks.
        CodecTables& tables = memory_.Allocate<CodecTables>(1).front();
        state_.tables = &tables;
        return LoadInstalledTables(code_, tables);
    }

    TpcResult DecodeTile(int tile, const TpcDecodeContext& box)
    {
        TileDecoder* const decoder = DecoderOf(code_);
        if (!decoder)
            return TpcResult::BadRequest;
        const TpcTileParams params{Width(), tiles_.Rows(tile)};
        // The first row of the box, counted from the top of this tile, and negative once the box
        // began in an earlier tile. With tiles of 300 rows and a box of 200 rows from row 250,
        // tile 0 gives rows 250 to 299, and tile 1, where this is -50, gives rows 0 to 149.
        const int top = box.y - tiles_.TopRow(tile);
        state_.tileBytes = tiles_.Bytes(tile);
        state_.firstColumn = box.x;
        state_.lastColumn = box.x + box.width - 1;
        state_.firstRow = std::max(top, 0);
        state_.lastRow = static_cast<int>(std::min<std::int64_t>(top + box.height, params.rows)) - 1;
        return decoder(params, input_, output_, state_);
    }

    int Width() const { return static_cast<int>(group_.width); }

    const BilevelCode& code_;
    const TpcGroupRecord& group_;
    const TpcStreamOps& input_;
    const TpcStreamOps& output_;
    TileTable tiles_;
    // Owns the buffers and tables that state_ points into, so they last as long as the decoding.
    CodecMemory memory_;
    TpcDecodeState state_{};
};

} // namespace

// All five pointers are dereferenced and must not be null. Only the procedure inside the callback
// may be.
TpcResult TPC_DECODE_DRIVER(TpcGroupRecord* group, const TpcStreamOps* input, const TpcStreamOps* output,
                            const TpcTileCallback* tileCallback, TpcDecodeContext* context)
{
    const BilevelCode* code = FindBilevelCode(group->compression);
    if (!code)
        return TpcResult::BadContainer;
    if (context->mode != TpcMode::OneToOne)
        return TpcResult::BadRequest;
    return Decoding(*code, *group, *input, *output).Run(*tileCallback, *context);
}

} // namespace korva
