// CODECMEM: the memory of the codec libraries.
#pragma once

#include "include/export.h"

#include <cstdint>

namespace korva {

// A zero-filled block of count x size bytes, or null.
KORVA_EXPORT void* TPC_HALLOC(std::uint32_t count, std::uint16_t size);
KORVA_EXPORT void* TPC_CALLOC(std::uint16_t count, std::uint16_t size);

// Gives 0.
KORVA_EXPORT int TPC_FREE(void* block);

} // namespace korva
