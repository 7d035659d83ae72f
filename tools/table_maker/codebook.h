// Chooses the patterns with which a codebook comes nearest to the blocks of a page.
#pragma once

#include "imaging/bilevel/format/tables.h"
#include "tools/encoder/blocks.h"

#include <span>

namespace korva {

void TrainCodebook(const BlockFamily& family, std::span<const PageBlock> blocks, CodecTables& tables);

} // namespace korva
