// What passes between the image file reader and its codec libraries.
#pragma once

#include <cstdint>

namespace korva {

enum class TpcCompression : std::uint16_t {
    Uncompressed = 1,
    Group3 = 3,
    Group4 = 4,
    Jpeg = 6,
    Lossless = 0x3FFD,
    Base300 = 0x4000,
    Deep300 = 0x4001,
    Base200 = 0x4002,
    Deep200 = 0x4003,
    FastGray = 0x4004,
    FastColor = 0x4005,
    SuperColor = 0x4006,
    BaseGray = 0x4007,
    BaseColor = 0x4008,
    BaseGeneral = 0x4009,
    DeepGeneral = 0x400A,
};

enum class TpcResult : std::int32_t {
    HeaderRead = 20, // the number of its bytes
    Done = 0,
    ReadFailed = -1,
    SeekFailed = -2,
    WriteFailed = -3,
    LookupMissing = -8,
    LookupShort = -9,
    ModelMissing = -10,
    ModelShort = -11,
    CodebookMissing = -12,
    CodebookShort = -13,
    BadContainer = -14,
    BadTile = -15,
    BadRequest = -16,
    Stopped = -17,
    Unsupported = -19,
    NotTpcFile = -101,
    NoLibrary = -103,
    NoEntry = -104,
};

constexpr bool Failed(TpcResult result)
{
    return result < TpcResult::Done;
}

enum class TpcReduction : std::int16_t {
    Automatic = 0, // a bilevel page becomes gray at about 75 dots an inch; anything else keeps its size
    FullSize = 1,
    Half = 2,
    Third = 3, // of the height, and three eighths of the width
    Quarter = 4,
};

constexpr bool Reduces(TpcReduction reduction)
{
    return reduction >= TpcReduction::Half && reduction <= TpcReduction::Quarter;
}

// The row of a reduced image in which a row of the full one lands.
constexpr int ReducedRow(int row, TpcReduction reduction)
{
    return Reduces(reduction) ? row / static_cast<int>(reduction) : row;
}

constexpr int ReducedColumn(int column, TpcReduction reduction)
{
    return reduction == TpcReduction::Third ? 3 * column / 8 : ReducedRow(column, reduction);
}

enum class TpcSeekOrigin : int { Start = 0, Current = 1, End = 2 };

// One side of a decoding. An input may lack seek and tell.
struct TpcStreamOps {
    // Reads or writes, and gives the number of whole items.
    int (*transfer)(void* buffer, int itemSize, int itemCount, void* stream);
    // 0 when done, 1 when refused.
    int (*seek)(void* stream, std::int64_t offset, TpcSeekOrigin origin);
    std::int64_t (*tell)(void* stream);
    void* stream;
};

// Called before each tile unless null; a non-zero answer stops the decoding.
struct TpcTileCallback {
    int (*procedure)(void* userData);
    void* userData;
};

enum class TpcMode : std::int32_t { OneToOne = 0, Gray8 = 8, Color8 = 108, Color24 = 124 };

// The box to decode. A width or height of 0 stands for the rest of the image.
struct TpcDecodeContext {
    TpcCompression compression;
    TpcMode mode;
    std::int32_t x;
    std::int32_t y;
    std::int32_t z;
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
    bool continuousTone;
};

// The 40 bytes that follow the header of a codec stream.
struct TpcGroupRecord {
    std::uint32_t leadingOne;
    std::uint32_t bitsPerSample;
    std::uint32_t samplesPerPixel;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t trailingOnes[2];
    std::uint32_t lineWidth;
    std::uint32_t rowsPerTile;
    std::uint32_t compression;
};

// The form of a codec library's entries. They write whole rows, the top one first, without padding.
using TpcCodecEntry = TpcResult(TpcGroupRecord* group, const TpcStreamOps* input, const TpcStreamOps* output,
                                const TpcTileCallback* tileCallback, TpcDecodeContext* context);

} // namespace korva
