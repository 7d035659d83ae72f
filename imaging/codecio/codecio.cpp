/*
 * Reads the header and group records of a container and compares them with expected values, and
 * frees arrays of blocks.
 */
#include "include/codecio.h"

#include "include/codecmem.h"

namespace korva {
namespace {

template <typename Record>
bool ReadRecord(const TpcStreamOps& input, Record& record)
{
    // Asks for one item of the whole size, so a record cut short counts as a failure.
    return input.transfer(&record, sizeof record, 1, input.stream) == 1;
}

} // namespace

TpcResult TPC_READ_HEADER(const TpcStreamOps* input, TpcFormat format)
{
    constexpr TpcStreamHeader kExpected;
    TpcStreamHeader header;
    if (!ReadRecord(*input, header))
        return TpcResult::ReadFailed;
    const bool matches = header.magic == kExpected.magic && header.format == format &&
                         header.length == kExpected.length && header.zero == kExpected.zero;
    return matches ? TpcResult::HeaderRead : TpcResult::BadContainer;
}

// The caller's record is overwritten even when the check fails. A bitsPerSample of 0 accepts
// whatever depth the record has, while the other arguments must match exactly.
TpcResult TPC_READ_VERIFY_GROUP_DATA(TpcGroupRecord* record, std::uint32_t leadingOne,
                                     std::uint32_t bitsPerSample, std::uint32_t samplesPerPixel,
                                     std::uint32_t firstTrailingOne, std::uint32_t secondTrailingOne,
                                     const TpcStreamOps* input)
{
    if (!ReadRecord(*input, *record))
        return TpcResult::ReadFailed;
    const bool matches =
        record->leadingOne == leadingOne && (bitsPerSample == 0 || record->bitsPerSample == bitsPerSample) &&
        record->samplesPerPixel == samplesPerPixel && record->trailingOnes[0] == firstTrailingOne &&
        record->trailingOnes[1] == secondTrailingOne && record->width <= record->lineWidth &&
        record->rowsPerTile != 0;
    return matches ? TpcResult::Done : TpcResult::BadContainer;
}

// Frees the array as well as its blocks, so the caller must not use the pointer afterwards. Null
// entries do no harm, since std::free ignores them.
void FREE_ALL(void** blocks, int count)
{
    if (!blocks)
        return;
    for (int index = 0; index < count; ++index)
        TPC_FREE(blocks[index]);
    TPC_FREE(blocks);
}

} // namespace korva
