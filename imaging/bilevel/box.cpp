/*
 * Checks the box a caller asks for, fits it to the image and writes the decoded rows that it
 * covers. IsSoundBox needs no image, while ResolveBox needs its size and replaces a width or
 * height of 0 with what is left.
 */
#include "imaging/bilevel/box.h"

#include "imaging/bilevel/format/codes.h"

#include <cstring>
#include <limits>

namespace korva {
namespace {

bool ResolveSpan(std::int32_t start, std::int32_t& length, std::int64_t imageLength)
{
    // Added in 64 bits, so a large start and length cannot overflow. In an image of 100, start 10
    // with length 0 becomes 90, while start 95 with length 10 ends at 105 and is refused.
    const std::int64_t end = length == 0 ? imageLength : std::int64_t{start} + length;
    if (start < 0 || end <= start || end > imageLength || end > std::numeric_limits<std::int32_t>::max())
        return false;
    length = static_cast<std::int32_t>(end - start);
    return true;
}

} // namespace

bool IsSoundBox(const TpcDecodeContext& context)
{
    return context.x >= 0 && context.y >= 0 && context.width >= 0 && context.height >= 0 && context.z == 0 &&
           (context.depth == 0 || context.depth == 1);
}

bool ResolveBox(TpcDecodeContext& context, const TpcGroupRecord& image)
{
    return ResolveSpan(context.x, context.width, image.width) &&
           ResolveSpan(context.y, context.height, image.height);
}

// Packs the rows in place, so the caller's buffer is changed. `lastColumn` is included: at eight
// pixels to a byte, columns 10 to 30 take bytes 1 to 3 of each row.
TpcResult WriteRows(const TpcStreamOps& output, std::uint8_t* rows, int rowCount, int bytesPerRow,
                    int firstColumn, int lastColumn)
{
    const int firstByte = firstColumn / kPixelsPerByte;
    const int length = lastColumn / kPixelsPerByte - firstByte + 1;
    if (length < bytesPerRow) {
        // Going from the first row down never overwrites a row still to be moved, but a row may
        // overlap its own target, hence memmove.
        for (int row = 0; row < rowCount; ++row)
            std::memmove(rows + row * length, rows + row * bytesPerRow + firstByte, length);
    }
    const bool written = output.transfer(rows, length, rowCount, output.stream) == rowCount;
    return written ? TpcResult::Done : TpcResult::WriteFailed;
}

} // namespace korva
