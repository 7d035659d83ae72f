/*
 * Chooses the codec library and the entry point for an image, and runs it on the caller's rows.
 * Both drivers load the library, cut the requested box to the image, and call an entry that is
 * looked up by name and writes through a stream laid over the rows. The context carries the box
 * and the settings to the codec. A missing library or entry has a result of its own, distinct from
 * what the codec returns through the drivers.
 */
#include "imaging/reader/drivers.h"

#include "imaging/reader/bitmap.h"
#include "imaging/reader/streams.h"
#include "include/bilvcode.h"
#include "include/tonecode.h"
#include "platform/module.h"

#include <algorithm>
#include <climits>

namespace korva {
namespace {

using enum TpcCompression;

constexpr TpcTileCallback kNoTileCallback{};

constexpr TpcCompression kBilevelCompressions[] = {Group3,  Group4,  Base300,     Deep300,
                                                   Base200, Deep200, BaseGeneral, DeepGeneral};

struct ToneEntry {
    TpcCompression compression;
    TpcDibKind kind;
    const char* name;
    TpcMode mode; // for the entries that serve several kinds
};

// Searched by compression and kind together. A pair without a row, such as FastGray with
// TrueColor, ends in NoEntry. An entry listed without a mode passes the zero value on to the
// context.
constexpr ToneEntry kToneEntries[] = {
    {Jpeg, TpcDibKind::Gray256, "TPC_JPEG_DECOMPRESS", TpcMode::Gray8},
    {Jpeg, TpcDibKind::ColorCube, "TPC_JPEG_DECOMPRESS", TpcMode::Color8},
    {Jpeg, TpcDibKind::TrueColor, "TPC_JPEG_DECOMPRESS", TpcMode::Color24},
    {Lossless, TpcDibKind::Gray256, "TPC_LOSSLESS_DECOMPRESS", TpcMode::Gray8},
    {Lossless, TpcDibKind::ColorCube, "TPC_LOSSLESS_DECOMPRESS", TpcMode::Color8},
    {Lossless, TpcDibKind::TrueColor, "TPC_LOSSLESS_DECOMPRESS", TpcMode::Color24},
    {FastGray, TpcDibKind::Gray256, "TPC_FAST_GRAY_8_DECOMPRESS"},
    {FastColor, TpcDibKind::ColorCube, "TPC_FAST_COLOR_8_DECOMPRESS"},
    {FastColor, TpcDibKind::TrueColor, "TPC_FAST_COLOR_24_DECOMPRESS"},
    {SuperColor, TpcDibKind::Gray256, "TPC_SUPER_COLOR_8_DECOMPRESS"},
    {SuperColor, TpcDibKind::ColorCube, "TPC_SUPER_COLOR_8_DECOMPRESS"},
    {SuperColor, TpcDibKind::TrueColor, "TPC_SUPER_COLOR_24_DECOMPRESS"},
    {BaseGray, TpcDibKind::Gray256, "TPC_BASE_GRAY_8_DECOMPRESS"},
    {BaseColor, TpcDibKind::ColorCube, "TPC_BASE_COLOR_8_DECOMPRESS"},
    {BaseColor, TpcDibKind::TrueColor, "TPC_BASE_COLOR_24_DECOMPRESS"},
};

struct ReductionEntry {
    TpcReduction reduction;
    TpcReductionIndex index;
    const char* group4;
};

// The first stands for every other reduction too.
constexpr ReductionEntry kReductionEntries[] = {
    {TpcReduction::FullSize, TpcReductionIndex::OneToOne, "TPC_GROUP4_1BIT_1_TO_1_DECOMP"},
    {TpcReduction::Half, TpcReductionIndex::TwoToOne, "TPC_GROUP4_8BIT_2_TO_1_DECOMP"},
    {TpcReduction::Third, TpcReductionIndex::ThreeToOne, "TPC_GROUP4_8BIT_4_TO_1_DECOMP"},
    {TpcReduction::Quarter, TpcReductionIndex::FourToOne, "TPC_GROUP4_8BIT_4_TO_1_DECOMP"},
};

const ReductionEntry& EntryFor(TpcReduction reduction)
{
    const auto* entry = std::ranges::find(kReductionEntries, reduction, &ReductionEntry::reduction);
    return entry == std::end(kReductionEntries) ? kReductionEntries[0] : *entry;
}

// Kinds other than the two gray ones, colour included, count as one bit deep, and
// TPCDecompressBilevel describes bilevel rows for them to match.
TpcDepthIndex DepthOf(TpcDibKind kind)
{
    if (kind == TpcDibKind::Gray16)
        return TpcDepthIndex::Bits4;
    return kind == TpcDibKind::Gray256 ? TpcDepthIndex::Bits8 : TpcDepthIndex::Bits1;
}

TpcDecodeContext ContextFor(const DecodeRequest& request)
{
    TpcDecodeContext context =
        ClampBox(request.origin.x, request.origin.y, request.extent.width, request.extent.height,
                 static_cast<int>(request.info.width), static_cast<int>(request.info.height));
    context.compression = request.info.compression;
    return context;
}

// The caller's bitmap has the extent as passed, while the codec fills only the box.
TpcStream OutputFor(const DecodeRequest& request, const TpcDecodeContext& box, TpcDibKind kind,
                    TpcReduction reduction)
{
    const BitmapInfoHeader bitmap = HeaderFor(request.extent.width, request.extent.height, kind, reduction);
    // Only pixels smaller than a byte, or reduced ones, need TPCReducedSize. For an unreduced box
    // at column 13 it would start counting at column 8, and a true colour row would come out 5
    // pixels too wide.
    const int width = bitmap.biBitCount < CHAR_BIT || Reduces(reduction)
                          ? TPCReducedSize(box.x, box.x + box.width - 1, reduction)
                          : box.width;
    // Part of a byte counts as a whole one: 13 pixels of one bit take (13 + 7) / 8 = 2 bytes.
    return {
        .rows = request.rows,
        .bottomUp = request.bottomUp,
        .rowCount = TPCReducedRows(box.y, box.y + request.extent.height - 1, reduction),
        .bytesPerRow = (bitmap.biBitCount * width + CHAR_BIT - 1) / CHAR_BIT,
        .stride = static_cast<int>(RowBytes(bitmap)),
    };
}

TpcResult DecodeGroup4(const Module& library, const DecodeRequest& request, const TpcStreamOps& output,
                       TpcDecodeContext& context)
{
    // The reduction alone picks the entry, and the image size comes from the directory.
    // DecodeContainer instead passes an empty group record.
    TpcCodecEntry* decode = nullptr;
    if (!library.Bind(decode, EntryFor(request.rendering.reduction).group4))
        return TpcResult::NoEntry;
    TpcGroupRecord group{.width = request.info.width, .height = request.info.height};
    return decode(&group, &request.input, &output, &kNoTileCallback, &context);
}

// The container may hold more of the page than the directory tells, and the codec takes the box from it.
TpcResult DecodeContainer(const Module& library, const DecodeRequest& request, const TpcStreamOps& output,
                          TpcDecodeContext& context)
{
    decltype(TPC_DECOMPRESS_BINARY_DATA)* decode = nullptr;
    if (!library.Bind(decode, "TPC_DECOMPRESS_BINARY_DATA"))
        return TpcResult::NoEntry;
    TpcGroupRecord group{};
    return decode(EntryFor(request.rendering.reduction).index, DepthOf(request.rendering.kind), &group,
                  &request.input, &output, &kNoTileCallback, &context);
}

const char* ToneLibraryOf(TpcCompression compression)
{
    if (compression == Jpeg)
        return "JPEGCODE.DLL";
    return compression == Lossless ? "LOSSCODE.DLL" : "TONECODE.DLL";
}

// Only TONECODE has these entries.
void CallSetUpEntry(const Module& library, const char* name, TpcDecodeContext& context)
{
    // The set-up and the clean-up entry are both called through this one type, so they must share
    // a signature. An entry that the library lacks is skipped without an error.
    decltype(TPC_INITIALIZE_CONTINUOUS_TONE)* entry = nullptr;
    if (library.Bind(entry, name))
        entry(&context);
}

TpcResult DecodeTones(const Module& library, const DecodeRequest& request, TpcDecodeContext& context)
{
    const auto* entry = std::ranges::find_if(kToneEntries, [&](const ToneEntry& candidate) {
        return candidate.compression == request.info.compression && candidate.kind == request.rendering.kind;
    });
    TpcCodecEntry* decode = nullptr;
    // The end of the table must be ruled out before entry->name is read.
    if (entry == std::end(kToneEntries) || !library.Bind(decode, entry->name))
        return TpcResult::NoEntry;

    context.mode = entry->mode;
    // The rows are described at full size whatever reduction was requested, since none is passed
    // on to a tone entry.
    TpcStream rows = OutputFor(request, context, entry->kind, TpcReduction::FullSize);
    const TpcStreamOps output = TPCInitWriteOps(rows);
    TpcGroupRecord group{};
    return decode(&group, &request.input, &output, &kNoTileCallback, &context);
}

} // namespace

TpcDecodeContext ClampBox(int x, int y, int width, int height, int imageWidth, int imageHeight)
{
    // The origin is cut first, since the room left for the extent depends on it. In an image 100
    // columns wide, x = 90 with a width of 20 gives 10 columns, and x = 120 gives column 99 with a
    // width of 1. Negative origins and empty extents pass through, so they are for the callers to
    // reject.
    x = std::min(x, imageWidth - 1);
    y = std::min(y, imageHeight - 1);
    return {.x = x,
            .y = y,
            .width = std::min(width, imageWidth - x),
            .height = std::min(height, imageHeight - y)};
}

bool IsBilevel(TpcCompression compression)
{
    return std::ranges::count(kBilevelCompressions, compression) != 0;
}

TpcResult TPCDecompressBilevel(const DecodeRequest& request)
{
    // Declared first so that it is destroyed last, after the calls into the library.
    const Module library("BILVCODE.DLL");
    if (!library)
        return TpcResult::NoLibrary;

    const auto [reduction, kind] = request.rendering;
    TpcDecodeContext context = ContextFor(request);
    TpcStream rows = OutputFor(request, context,
                               DepthOf(kind) == TpcDepthIndex::Bits1 ? TpcDibKind::Bilevel : kind, reduction);
    // The codec writes through output into rows, so rows must live until its position is read
    // below.
    const TpcStreamOps output = TPCInitWriteOps(rows);
    const TpcResult result = request.info.compression == Group4
                                 ? DecodeGroup4(library, request, output, context)
                                 : DecodeContainer(library, request, output, context);

    // For some pairs of kind and reduction the chosen entry writes rows of another shape.
    const std::int64_t rowsOfBox = TPCReducedRows(context.y, context.y + context.height - 1, reduction);
    // A complete decoding has moved the position past every row of the box: 100 rows of 13 bytes
    // make 1300. The rows are counted from the context after the call, so a height that the codec
    // changed is followed.
    return Failed(result) || rows.position == rowsOfBox * rows.bytesPerRow ? result : TpcResult::WriteFailed;
}

TpcResult TPCDecompressContTone(const DecodeRequest& request)
{
    const Module library(ToneLibraryOf(request.info.compression));
    if (!library)
        return TpcResult::NoLibrary;

    TpcDecodeContext context = ContextFor(request);
    context.continuousTone = true;
    CallSetUpEntry(library, "TPC_INITIALIZE_CONTINUOUS_TONE", context);
    // The result is kept rather than returned at once, so that the clean-up entry runs after a
    // failed decoding too, with the same context.
    const TpcResult result = DecodeTones(library, request, context);
    CallSetUpEntry(library, "TPC_CLEANUP_CONTINUOUS_TONE", context);
    return result;
}

} // namespace korva
