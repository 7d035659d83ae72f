// Follows the symbols of a deep tile, and tells which row of which model codes the next one.
#pragma once

#include "imaging/bilevel/format/tables.h"

#include <algorithm>
#include <span>

namespace korva {

class ModelSelector {
public:
    // The context row has an entry for each block of a row group: the block last seen in that column.
    ModelSelector(const BlockFamily& family, const CodecTables& tables, std::span<std::uint8_t> contextRow)
        : general_(family.general), tables_(tables), contextRow_(contextRow)
    {
        std::ranges::fill(contextRow_, kWhiteBlock);
        row_ = ContextAfter(kWhiteBlock);
    }

    SymbolMode Mode() const { return mode_; }
    // Corrupt tables may give a row that the model does not have.
    int Row() const { return row_; }

    // Gives what the symbol stands for, which for kSwitchMode is a run of no blocks.
    BlockRun Advance(int symbol)
    {
        BlockRun run{kWhiteBlock, 0};
        if (symbol == kSwitchMode)
            mode_ = Switched(mode_);
        else
            run = RunOf(symbol, mode_);
        Note(run);
        row_ = mode_ == SymbolMode::Run ? symbol : ContextAfter(run.block);
        return run;
    }

private:
    int ContextAfter(std::uint8_t left) const
    {
        const std::uint8_t above = contextRow_[column_];
        return general_ ? tables_.pairContexts[left][above]
                        : tables_.leftContexts[left] | tables_.aboveContexts[above];
    }

    void Note(BlockRun run)
    {
        for (std::size_t left = run.count; left > 0;) {
            const std::size_t count = std::min(left, contextRow_.size() - column_);
            // Most symbols are single blocks, for which a fill costs more than all the rest.
            if (count == 1)
                contextRow_[column_] = run.block;
            else
                std::ranges::fill(contextRow_.subspan(column_, count), run.block);
            column_ = column_ + count == contextRow_.size() ? 0 : column_ + count;
            left -= count;
        }
    }

    bool general_;
    const CodecTables& tables_;
    std::span<std::uint8_t> contextRow_;
    std::size_t column_ = 0;
    SymbolMode mode_ = SymbolMode::Normal;
    int row_;
};

} // namespace korva
