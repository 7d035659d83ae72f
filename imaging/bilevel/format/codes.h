// The host's bilevel codes, which describe a page as a mosaic of small blocks, and the symbols they share.
#pragma once

#include "include/tpc_codec.h"

#include <cstdint>

namespace korva {

inline constexpr int kPixelsPerByte = 8;
inline constexpr int kSymbolCount = 256;

constexpr std::int64_t BytesPerRow(std::int64_t width)
{
    return (width + kPixelsPerByte - 1) / kPixelsPerByte;
}

// What the base and the deep code of one resolution have in common.
struct BlockFamily {
    const char* tableSuffix;
    int blockWidth;
    int blockHeight; // the rows of a row group
    int bandBytes;   // of all the top rows of a band's row groups
    int contextCount;
    // Whether the contexts come from one table of all pairs, and the models' indexes are the symbols
    // themselves.
    bool general;

    constexpr int PatternBytes() const { return blockWidth * blockHeight / kPixelsPerByte; }
    constexpr int BlocksPerRow(int width) const
    {
        return static_cast<int>(BytesPerRow(width)) * (kPixelsPerByte / blockWidth);
    }
};

inline constexpr BlockFamily kFamily300{".300", 8, 4, 8191, 128, false};
inline constexpr BlockFamily kFamily200{".200", 8, 3, 10922, 128, false};
inline constexpr BlockFamily kFamilyGeneral{".GBN", 4, 4, 8191, 81, true};

struct BilevelCode {
    TpcCompression compression;
    const BlockFamily& family;
    bool deep; // the symbols are arithmetically coded, not one to a byte
};

inline constexpr BilevelCode kBilevelCodes[] = {
    {TpcCompression::Base300, kFamily300, false},         {TpcCompression::Deep300, kFamily300, true},
    {TpcCompression::Base200, kFamily200, false},         {TpcCompression::Deep200, kFamily200, true},
    {TpcCompression::BaseGeneral, kFamilyGeneral, false}, {TpcCompression::DeepGeneral, kFamilyGeneral, true},
};

// By the number in a group record; null for any other code.
constexpr const BilevelCode* FindBilevelCode(std::uint32_t compression)
{
    for (const BilevelCode& code : kBilevelCodes) {
        if (static_cast<std::uint32_t>(code.compression) == compression)
            return &code;
    }
    return nullptr;
}

// A tile starts in normal mode. Run mode has only white runs, but longer ones.
enum class SymbolMode { Normal, Run };

// Each run symbol stands for twice as many blocks as the one before it.
inline constexpr int kSwitchMode = 0;
inline constexpr int kFirstWhiteRun = 1;
inline constexpr int kFirstBlackRun = 7;
inline constexpr int kFirstPattern = 13;
inline constexpr int kLastBaseRunSymbol = 16;
inline constexpr int kLastDeepRunSymbol = 15;

// A block is one of these, or the symbol of its pattern.
inline constexpr std::uint8_t kWhiteBlock = 0;
inline constexpr std::uint8_t kBlackBlock = 1;

struct BlockRun {
    std::uint8_t block;
    int count;
};

constexpr SymbolMode Switched(SymbolMode mode)
{
    return mode == SymbolMode::Normal ? SymbolMode::Run : SymbolMode::Normal;
}

// For any symbol of the mode but kSwitchMode.
constexpr BlockRun RunOf(int symbol, SymbolMode mode)
{
    if (mode == SymbolMode::Run || symbol < kFirstBlackRun)
        return {kWhiteBlock, 1 << (symbol - kFirstWhiteRun)};
    if (symbol < kFirstPattern)
        return {kBlackBlock, 1 << (symbol - kFirstBlackRun)};
    return {static_cast<std::uint8_t>(symbol), 1};
}

} // namespace korva
