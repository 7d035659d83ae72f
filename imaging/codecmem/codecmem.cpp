/*
 * Hands out zero-filled blocks from the C heap, to be released with TPC_FREE, which ignores null.
 */
#include "include/codecmem.h"

#include <cstdlib>

namespace korva {

void* TPC_HALLOC(std::uint32_t count, std::uint16_t size)
{
    return std::calloc(count, size);
}

void* TPC_CALLOC(std::uint16_t count, std::uint16_t size)
{
    return TPC_HALLOC(count, size);
}

int TPC_FREE(void* block)
{
    std::free(block);
    return 0;
}

} // namespace korva
