/*
 * Classifies single lines by their indent, length and fixed words, without keeping any state. The
 * level scan and the formatter both rely on these tests, so a changed limit affects both passes.
 * Lines are expected as the reader returns them, with trailing blanks removed.
 */
#include "formatter/line_kinds.h"

#include <algorithm>
#include <cstdlib>

namespace korva {
namespace {

constexpr std::size_t kRightMarginIndent = 60;

std::size_t Indent(std::string_view line)
{
    // For a blank line find gives npos; the cap at the line's size keeps the substr in BeginsWith
    // within range.
    return std::min(line.find_first_not_of(' '), line.size());
}

bool BeginsWith(std::string_view line, std::string_view text)
{
    return line.substr(Indent(line)).starts_with(text);
}

} // namespace

bool HasPageNumber(std::string_view line)
{
    const auto found = line.find(kPageWord);
    return found != line.npos && found >= kRightMarginIndent;
}

bool IsPageLine(std::string_view line)
{
    return Indent(line) >= kRightMarginIndent && BeginsWith(line, kPageWord);
}

bool IsDocumentHeader(std::string_view line)
{
    return Contains(line, " LEVEL ") || Contains(line, " FULL ");
}

bool IsLevelLine(std::string_view line)
{
    // Lines at the left margin and blank lines are ruled out first, whatever words they contain.
    const std::size_t indent = Indent(line);
    if (indent == 0 || indent == line.size())
        return false;
    return IsDocumentHeader(line) || Contains(line, "KORSEE") ||
           (indent > kRightMarginIndent && BeginsWith(line, "TOLVAR")) || IsCentredLine(line);
}

bool IsCentredLine(std::string_view line)
{
    constexpr int kPageWidth = 80;
    constexpr int kTolerance = 3;
    // The line's size includes its indent, so equal margins add up to the page width: 20
    // characters at indent 30 give 30 + 50 = 80. Sums from 77 to 83 pass.
    return std::abs(static_cast<int>(Indent(line) + line.size()) - kPageWidth) <= kTolerance;
}

bool IsClientLine(std::string_view line)
{
    constexpr std::size_t kIndent = 8;
    return Indent(line) == kIndent && BeginsWith(line, "CLIENT:");
}

bool IsDateLine(std::string_view line)
{
    constexpr std::size_t kIndent = 10;
    return Indent(line) == kIndent && BeginsWith(line, "DATE:");
}

bool IsLabelLine(std::string_view line)
{
    constexpr std::size_t kLastColonPosition = 20;
    constexpr std::size_t kMaxIndent = 3;

    const auto colon = line.substr(0, kLastColonPosition).find(':');
    const auto start = line.find_first_not_of(" \f\n");
    if (colon == line.npos || start > kMaxIndent)
        return false;
    // The colon is itself not a blank, so start cannot lie beyond it and the length cannot wrap
    // around.
    const std::string_view name = line.substr(start, colon - start);
    return name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-") == name.npos &&
           std::ranges::count(name, '-') <= 1;
}

bool IsColumnLine(std::string_view line)
{
    return Contains(line, "      ");
}

bool EndsSentence(std::string_view line)
{
    return line.ends_with('.') || line.ends_with('!') || line.ends_with('?');
}

std::string StripStarPages(std::string_view line)
{
    std::string stripped(line);
    // Each star goes together with the stars and digits that follow; the blanks around it stay, so
    // "held *12 that" keeps two. If the run reaches the line's end, the count is oversized and
    // erase stops at the end.
    for (auto star = stripped.find('*'); star != stripped.npos; star = stripped.find('*', star))
        stripped.erase(star, stripped.find_first_not_of("*0123456789", star) - star);
    return stripped;
}

} // namespace korva
