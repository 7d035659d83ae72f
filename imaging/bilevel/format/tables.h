// The tables that a bilevel code is decoded with, and the files that hold them. Their contents are the
// encoder's choice and are not checked here.
#pragma once

#include "imaging/bilevel/format/codes.h"

#include <QString>
#include <QtEndian>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace korva {

inline constexpr int kMaxPatternBytes = 4;
inline constexpr int kMaxContexts = 128;
inline constexpr int kRunSymbolCount = kLastDeepRunSymbol + 1;
inline constexpr int kLookupSize = 256;
inline constexpr int kLookupShift = 8;

// The probabilities of the arithmetic coder, a row for each situation.
template <int rowCount, int symbolCount>
struct SymbolModel {
    // Index k owns the targets from counts[k] up to, but without, counts[k + 1].
    std::array<std::array<std::uint16_t, symbolCount + 1>, rowCount> counts;
    // The symbol of each index; unused by the general family.
    std::array<std::array<std::uint8_t, symbolCount>, rowCount> symbols;
    // By the high byte of a target, the index at which its search may start.
    std::array<std::array<std::uint8_t, kLookupSize>, rowCount> lookup;
};

struct CodecTables {
    // PatternBytes() for each symbol: the block's pixels row by row, the first in the highest bit.
    std::array<std::uint8_t, kSymbolCount * kMaxPatternBytes> codebook;
    // A context is leftContexts[left] | aboveContexts[above], or in the general family
    // pairContexts[left][above].
    std::array<std::uint8_t, kSymbolCount> leftContexts;
    std::array<std::uint8_t, kSymbolCount> aboveContexts;
    std::array<std::array<std::uint8_t, kSymbolCount>, kSymbolCount> pairContexts;
    SymbolModel<kMaxContexts, kSymbolCount> large;       // for normal mode, by context
    SymbolModel<kRunSymbolCount, kRunSymbolCount> small; // for run mode, by the symbol before

    // The pixels of a codebook entry as one number, the last pixel in its lowest bit.
    std::uint32_t Pattern(const BlockFamily& family, int symbol) const
    {
        const std::uint8_t* entry = &codebook[symbol * family.PatternBytes()];
        return qFromBigEndian<std::uint32_t>(entry) >>
               (kMaxPatternBytes - family.PatternBytes()) * kPixelsPerByte;
    }
};

struct TableFile {
    struct Piece {
        qint64 offset;
        std::span<std::byte> bytes;
    };

    QString name;
    std::vector<Piece> pieces;
    TpcResult whenMissing;
    TpcResult whenShort;
};

// The files that the code needs, in the order of reading, with the places of their pieces in `tables`.
std::vector<TableFile> TableFiles(const BilevelCode& code, CodecTables& tables);

TpcResult LoadTables(const BilevelCode& code, CodecTables& tables,
                     const std::function<QString(const QString& name)>& nativePathOf);

} // namespace korva
