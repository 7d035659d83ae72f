// The blocks that one decoding takes from CODECMEM, released together however it ends.
#pragma once

#include "include/codecio.h"
#include "include/codecmem.h"

#include <QtGlobal>

#include <span>

namespace korva {

class CodecMemory {
public:
    CodecMemory() = default;
    Q_DISABLE_COPY_MOVE(CodecMemory)
    ~CodecMemory() { FREE_ALL(blocks_, count_); }

    // Zero-filled.
    template <typename Item>
    std::span<Item> Allocate(std::size_t count)
    {
        Q_ASSERT(count_ < kMaxBlocks);
        void* block = q_check_ptr(TPC_HALLOC(count * sizeof(Item), 1));
        blocks_[count_++] = block;
        return {static_cast<Item*>(block), count};
    }

private:
    static constexpr int kMaxBlocks = 4;

    void** blocks_ = static_cast<void**>(q_check_ptr(TPC_CALLOC(kMaxBlocks, sizeof(void*))));
    int count_ = 0;
};

} // namespace korva
