/*
 * Cuts a row greedily from the left: three equal bytes start a repeat, and other bytes are
 * gathered until the next one. AABBBC gives AA, BBB and C.
 */
#include "companions/imagelib/runs.h"

#include <algorithm>

namespace korva::imagelib {

std::vector<Run> SplitIntoRuns(QByteArrayView row)
{
    constexpr qsizetype kLongestRun = 127;
    const auto repeatsAt = [&](qsizetype at) {
        return at + 2 < row.size() && row[at] == row[at + 1] && row[at] == row[at + 2];
    };

    std::vector<Run> runs;
    while (!row.empty()) {
        const bool repeats = repeatsAt(0);
        qsizetype length = 1;
        while (length < std::min(row.size(), kLongestRun) &&
               (repeats ? row[length] == row[0] : !repeatsAt(length)))
            ++length;
        // The pieces are views into the caller's row, which must outlive them.
        runs.push_back({row.first(length), repeats});
        row = row.sliced(length);
    }
    return runs;
}

} // namespace korva::imagelib
