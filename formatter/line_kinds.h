// Recognises the kinds of line in the host's print layout.
#pragma once

#include <string>
#include <string_view>

namespace korva {

inline constexpr std::string_view kEndMarker = "****----";
inline constexpr std::string_view kPageWord = "PAGE";

inline bool Contains(std::string_view line, std::string_view text)
{
    return line.find(text) != line.npos;
}

// "PAGE" first appears near the right margin.
bool HasPageNumber(std::string_view line);
// The same, with only blanks before it.
bool IsPageLine(std::string_view line);

// The line below a page line that tells a document's place in the search results.
bool IsDocumentHeader(std::string_view line);
// A line that the host may repeat at the top of every page.
bool IsLevelLine(std::string_view line);
bool IsCentredLine(std::string_view line);

// The lines that begin the two kinds of cover page.
bool IsClientLine(std::string_view line);
bool IsDateLine(std::string_view line);

// Begins with the name of a segment, as in "OPINION:".
bool IsLabelLine(std::string_view line);
bool IsColumnLine(std::string_view line);
bool EndsSentence(std::string_view line);

// Without the page numbers of the printed edition, such as "*12".
std::string StripStarPages(std::string_view line);

} // namespace korva
