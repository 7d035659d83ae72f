// The context tables and the probabilities of a deep code.
#pragma once

#include "imaging/bilevel/format/tables.h"

#include <span>

namespace korva {

// From the codebook: a context tells where the neighbours' ink touches the block.
void AssignContexts(const BlockFamily& family, CodecTables& tables);

// From the symbols of a tile of that width. Every symbol stays possible in every context.
void TrainModels(const BlockFamily& family, std::span<const std::uint8_t> symbols, int width,
                 CodecTables& tables);

} // namespace korva
