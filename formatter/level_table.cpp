/*
 * Collects the header lines found below page lines in a first pass over the input; the formatting
 * pass then looks lines up here to decide what to drop. Entries are a set, so a repeated header
 * takes no extra room. They are stored as copies, because the reader reuses its buffer at the next
 * read.
 */
#include "formatter/level_table.h"

#include "formatter/line_kinds.h"

namespace korva {
namespace {

constexpr std::size_t kMaxEntries = 300;
constexpr std::size_t kMaxEntryLength = 81;
constexpr std::size_t kShortestHeader = 39;
constexpr int kMaxLinesInARow = 4;

} // namespace

KorformResult LevelTable::ScanLevelLines(LineReader& input)
{
    for (auto line = input.ReadFormatterLine(); !input.Ended(); line = input.ReadFormatterLine()) {
        if (!IsPageLine(line))
            continue;
        line = input.ReadFormatterLine();
        if (line.size() < kShortestHeader || IsClientLine(line))
            continue;
        // The first long enough header is stored alone, without asking whether it is a level line;
        // blocks are scanned from the second one on.
        if (entries_.empty()) {
            Add(line);
            continue;
        }
        const KorformResult result = ScanBlock(input, line);
        if (result != KorformResult::Done || Contains(line, kEndMarker))
            return result;
    }
    return KorformResult::Done;
}

bool LevelTable::MatchLevelTable(std::string_view line) const
{
    return entries_.contains(line) || entries_.contains(StripStarPages(line));
}

// Leaves `line` at the first line after the block.
KorformResult LevelTable::ScanBlock(LineReader& input, std::string_view& line)
{
    for (int inARow = 1; IsLevelLine(line); ++inARow) {
        if (!Add(StripStarPages(line)))
            return KorformResult::LevelTableFull;
        // Four level lines in a row are accepted; a fifth is added and then reported.
        if (inARow > kMaxLinesInARow)
            return KorformResult::TooManyLevelLinesInARow;
        // The input that ends inside the block ends the scan, whatever its last line is.
        line = input.ReadFormatterLine();
        if (input.Ended() && !Contains(line, kEndMarker))
            return KorformResult::EndInsideLevelLines;
    }
    return KorformResult::Done;
}

bool LevelTable::Add(std::string_view line)
{
    entries_.emplace(line.substr(0, kMaxEntryLength));
    // The entry is already inserted when the size is checked: 300 fit, and the 301st different one
    // gives false.
    return entries_.size() <= kMaxEntries;
}

} // namespace korva
