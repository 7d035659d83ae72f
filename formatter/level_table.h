// The lines that the host repeats at the top of pages, collected in a pass before the formatting.
#pragma once

#include "formatter/line_reader.h"
#include "include/korform.h"

#include <set>
#include <string>

namespace korva {

class LevelTable {
public:
    KorformResult ScanLevelLines(LineReader& input);
    bool MatchLevelTable(std::string_view line) const;

private:
    KorformResult ScanBlock(LineReader& input, std::string_view& line);
    // False when the table is full.
    bool Add(std::string_view line);

    std::set<std::string, std::less<>> entries_;
};

} // namespace korva
