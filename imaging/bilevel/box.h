// The part of an image that a caller asks for, and the way its rows reach that caller.
#pragma once

#include "include/tpc_codec.h"

#include <cstdint>

namespace korva {

// Whether the request could be met by any image.
bool IsSoundBox(const TpcDecodeContext& context);

// Replaces a width or height of 0 by the rest of the image. False when the box is empty or leaves the image.
bool ResolveBox(TpcDecodeContext& context, const TpcGroupRecord& image);

// Writes, in one piece, the bytes of each row that the columns touch. The rows do not survive it.
TpcResult WriteRows(const TpcStreamOps& output, std::uint8_t* rows, int rowCount, int bytesPerRow,
                    int firstColumn, int lastColumn);

} // namespace korva
