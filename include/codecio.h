// CODECIO: reads and checks the start of a codec stream. The stream holds its header, a TpcGroupRecord, the
// offsets of the tiles and of their end, counted from the first offset, and then the tiles.
#pragma once

#include "include/export.h"
#include "include/tpc_codec.h"

#include <array>
#include <bit>
#include <cstdint>

namespace korva {

enum class TpcFormat : std::uint32_t { Bilevel = 1 };

inline constexpr std::uint32_t kMaxTiles = 100;

struct TpcStreamHeader {
    std::array<char, 4> magic{'C', 'S', 'A', 'T'};
    TpcFormat format = TpcFormat::Bilevel;
    std::uint16_t length = 20;
    std::uint16_t zero = 0;
    std::array<char, 4> version{'1', '0', '.', '1'};
    std::uint32_t reserved = 0;
};

// The records and the table files are read as they lie in the file.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(TpcStreamHeader) == 20 && sizeof(TpcGroupRecord) == 40);

// HeaderRead, ReadFailed or BadContainer.
KORVA_EXPORT TpcResult TPC_READ_HEADER(const TpcStreamOps* input, TpcFormat format);

// Compares the record's fields with the values of the same names; a bitsPerSample of 0 accepts any.
KORVA_EXPORT TpcResult TPC_READ_VERIFY_GROUP_DATA(TpcGroupRecord* record, std::uint32_t leadingOne,
                                                  std::uint32_t bitsPerSample, std::uint32_t samplesPerPixel,
                                                  std::uint32_t firstTrailingOne,
                                                  std::uint32_t secondTrailingOne, const TpcStreamOps* input);

// Releases the blocks and then their array, all of which come from CODECMEM or are null.
KORVA_EXPORT void FREE_ALL(void** blocks, int count);

} // namespace korva
