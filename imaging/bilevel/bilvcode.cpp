// The entry for the host's own codes, and the modes between which it chooses.
#include "include/bilvcode.h"

#include "imaging/bilevel/box.h"
#include "imaging/bilevel/format/codes.h"
#include "imaging/bilevel/gray_reducer.h"
#include "include/codecio.h"

namespace korva {
namespace {

// Checks the caller's box before it changes the context, so a refused request leaves that as it
// was. The depth may come in as 0 or 1 and is 1 for the driver.
TpcResult DecodeOneToOne(TpcGroupRecord* group, const TpcStreamOps* input, const TpcStreamOps* output,
                         const TpcTileCallback* tileCallback, TpcDecodeContext* context)
{
    if (!IsSoundBox(*context))
        return TpcResult::BadRequest;
    context->depth = 1;
    context->mode = TpcMode::OneToOne;
    return TPC_DECODE_DRIVER(group, input, output, tileCallback, context);
}

TpcCodecEntry* ModeOf(const BlockFamily& family)
{
    if (family.general)
        return TPC_GENBIN_1TO1_MODE;
    // Families are told apart by address, so `family` must refer to the kFamily300 object itself;
    // a copy of it would get the 200 dpi mode.
    return &family == &kFamily300 ? TPC_300DPI_1TO1_MODE : TPC_200DPI_1TO1_MODE;
}

TpcReduction ReductionOf(TpcReductionIndex index)
{
    switch (index) {
    case TpcReductionIndex::TwoToOne:
        return TpcReduction::Half;
    case TpcReductionIndex::ThreeToOne:
        return TpcReduction::Third;
    case TpcReductionIndex::FourToOne:
        return TpcReduction::Quarter;
    // Any other index counts as full size, which the caller refuses for 8 bits.
    default:
        return TpcReduction::FullSize;
    }
}

} // namespace

// Reads the header and then the group from `input`, in that order, before the driver continues
// with the same stream. The code found for the group's compression decides the mode, and the depth
// decides whether the rows go straight to `output` or through a GrayReducer.
TpcResult TPC_DECOMPRESS_BINARY_DATA(TpcReductionIndex reduction, TpcDepthIndex depth, TpcGroupRecord* group,
                                     const TpcStreamOps* input, const TpcStreamOps* output,
                                     const TpcTileCallback* tileCallback, TpcDecodeContext* context)
{
    TpcResult result = TPC_READ_HEADER(input, TpcFormat::Bilevel);
    // The group is read only after a good header, so the one test below covers both steps.
    if (!Failed(result))
        result = TPC_READ_VERIFY_GROUP_DATA(group, 1, 1, 1, 1, 1, input);
    if (Failed(result))
        return result;

    const BilevelCode* code = FindBilevelCode(group->compression);
    if (!code)
        return TpcResult::Unsupported;
    TpcCodecEntry* const decode = ModeOf(code->family);
    // One bit per pixel is written as decoded, whatever reduction was asked for.
    if (depth == TpcDepthIndex::Bits1)
        return decode(group, input, output, tileCallback, context);
    // Gray needs a real reduction: 8 bits with ThreeToOne gives a third of the size, while 8 bits
    // at full size is refused.
    if (depth != TpcDepthIndex::Bits8 || ReductionOf(reduction) == TpcReduction::FullSize)
        return TpcResult::Unsupported;
    // The decoder still produces one bit per pixel. It writes to the reducer's operations in place
    // of `output`, so the reducer has to live until `decode` returns.
    GrayReducer reducer(*output, *context, ReductionOf(reduction));
    return decode(group, input, reducer.Ops(), tileCallback, context);
}

// This entry and the two below run the same code, so choosing between them changes neither the box
// check nor the mode set in the context.
TpcResult TPC_300DPI_1TO1_MODE(TpcGroupRecord* group, const TpcStreamOps* input, const TpcStreamOps* output,
                               const TpcTileCallback* tileCallback, TpcDecodeContext* context)
{
    return DecodeOneToOne(group, input, output, tileCallback, context);
}

TpcResult TPC_200DPI_1TO1_MODE(TpcGroupRecord* group, const TpcStreamOps* input, const TpcStreamOps* output,
                               const TpcTileCallback* tileCallback, TpcDecodeContext* context)
{
    return DecodeOneToOne(group, input, output, tileCallback, context);
}

TpcResult TPC_GENBIN_1TO1_MODE(TpcGroupRecord* group, const TpcStreamOps* input, const TpcStreamOps* output,
                               const TpcTileCallback* tileCallback, TpcDecodeContext* context)
{
    return DecodeOneToOne(group, input, output, tileCallback, context);
}

} // namespace korva
