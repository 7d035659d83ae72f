// The decoders of single tiles, one for each code that can be decoded.
#pragma once

#include "imaging/bilevel/format/tables.h"
#include "include/tpc_codec.h"

#include <cstdint>
#include <span>

namespace korva {

struct TpcTileParams {
    int width;
    std::int64_t rows;
};

struct TpcDecodeState {
    std::span<std::uint8_t> input;
    std::span<std::uint8_t> contextRow; // deep codes only
    std::span<std::uint8_t> band;       // whole row groups
    const CodecTables* tables;
    std::uint32_t tileBytes; // 0 when not recorded
    int firstColumn;
    int lastColumn;
    int firstRow; // within the tile
    int lastRow;
};

// Corrupt data or tables give BadTile, or ReadFailed when the request ends before the tile does.
using TileDecoder = TpcResult(const TpcTileParams& params, const TpcStreamOps& input,
                              const TpcStreamOps& output, const TpcDecodeState& state);

TileDecoder TPC_300DPI_BASE_TILE;
TileDecoder TPC_200DPI_BASE_TILE;
TileDecoder TPC_300DPI_DEEP_TILE;
TileDecoder TPC_200DPI_DEEP_TILE;
TileDecoder TPC_GENBIN_DEEP_TILE;

} // namespace korva
