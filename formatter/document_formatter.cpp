/*
 * Formats one document for each call of FormatDocument: identification line, leading matter, body,
 * trailing matter. The steps share line_, the current line; each leaves there the line at which
 * the next one goes on, so an added or missing ReadLine shifts what follows. Body text gathers in
 * paragraph_, while page tops and copied lines go straight to output_. Pending text therefore has
 * to be flushed before such a direct write, or it would come out after it.
 */
#include "formatter/document_formatter.h"

#include "formatter/line_kinds.h"

#include <utility>

namespace korva {
namespace {

constexpr int kMaxDroppedLevelLines = 6;
constexpr int kMaxDateHeaderLines = 22;
constexpr std::string_view kParagraphIndent = "   ";

} // namespace

DocumentFormatter::DocumentFormatter(FormatterOptions options, const LevelTable& levels, LineReader& input,
                                     TextWriter& output)
    : options_(std::move(options)),
      levels_(levels),
      input_(input),
      output_(output),
      paragraph_(output, options_.layout, options_.lineLength)
{
}

void DocumentFormatter::FormatDocument()
{
    ReadLine();
    WriteDocumentId();
    FormatLeadingMatter();
    const bool metEndMarker = FormatBody();
    paragraph_.FlushParagraph();
    output_.WriteLine();

    // Without an end marker, the text of the last line has been written with its paragraph.
    if (metEndMarker || line_.empty())
        CopyTrailingMatter();
}

bool DocumentFormatter::AtEndMarker() const
{
    return Contains(line_, kEndMarker);
}

void DocumentFormatter::WriteDocumentId()
{
    if (options_.documentId.empty())
        return;
    output_.WriteLine(options_.documentId);
    output_.WriteLine(" ");
}

void DocumentFormatter::FormatLeadingMatter()
{
    while (!input_.Ended() && !IsLabelLine(line_)) {
        if (ProcessHeaderLines(false, false)) {
            if (!options_.stripLeaders) {
                // Empties line_, so that FormatBody does not start with the same line again.
                paragraph_.StartWith(std::exchange(line_, {}));
                paragraph_.FlushParagraph();
            }
            return;
        }
        if (!options_.stripLeaders)
            output_.WriteLine(line_);
        ReadLine();
    }
}

// True when it stopped at the end marker.
bool DocumentFormatter::FormatBody()
{
    paragraph_.StartWith(line_);
    while (!input_.Ended() && !output_.Failed()) {
        // Must be taken before ReadLine replaces the line it judges.
        const bool afterSentence = EndsSentence(line_);
        ReadLine();
        if (!AtEndMarker())
            ProcessHeaderLines(afterSentence, options_.stripLeaders);
        // Tested again because ProcessHeaderLines may have read on to the end marker.
        if (AtEndMarker())
            return true;
        AddBodyLine(afterSentence);
    }
    return false;
}

void DocumentFormatter::AddBodyLine(bool afterSentence)
{
    // An LF left inside a line starts a new paragraph, and an empty line ends the current one. An
    // indented line after a sentence, such as "   Next" after "end.", gets a break but is appended
    // to the same paragraph.
    const auto lineFeed = line_.find('\n');
    const bool heldLineFeed = lineFeed != line_.npos;
    if (heldLineFeed && !afterSentence)
        line_.erase(lineFeed, 1);
    if (heldLineFeed || (afterSentence && line_.starts_with(kParagraphIndent)))
        paragraph_.AppendBreak();

    if (!heldLineFeed && !line_.empty())
        return paragraph_.Append(line_);
    paragraph_.FlushParagraph();
    paragraph_.StartWith(line_);
    if (line_.empty())
        output_.WriteLine();
}

void DocumentFormatter::CopyTrailingMatter()
{
    // Begins with the line that is already current. Lines are read up to the form feed even when
    // they are not written, so that the next document starts at its own first line.
    for (;; ReadLine()) {
        if (!options_.stripLeaders)
            output_.WriteLine(line_);
        if (input_.Ended() || input_.MetFormFeed())
            return;
    }
}

// Deals with the top of a page, if the current line is one. True when the text of a page begins at the line
// that is current then.
bool DocumentFormatter::ProcessHeaderLines(bool afterSentence, bool stripCover)
{
    // When both are stripped, WritePageLine writes nothing, so a paragraph cut in mid-sentence may
    // run on over the page boundary without a flush.
    const bool continuesAcrossPages = options_.stripPgNos && options_.stripLevInfo && !afterSentence;
    if (!continuesAcrossPages && HasPageNumber(line_))
        paragraph_.FlushParagraph();

    while (IsPageLine(line_) && !AtEndMarker()) {
        WritePageLine();
        ReadLine();
        if (IsDocumentHeader(line_))
            SeparateDocuments();
        // "DATE:" below the page line points to a cover page. If it is not to be stripped, the
        // loop ends with that line current, to be handled as ordinary text. After a stripped cover
        // the loop looks for another page line.
        if (!Contains(line_, "DATE:")) {
            options_.stripLevInfo ? DropLevelLines() : CopyLevelLines();
            return true;
        }
        if (!stripCover || !IsDateLine(line_))
            break;
        DropDateHeader();
    }
    return false;
}

void DocumentFormatter::WritePageLine()
{
    const bool fixedLength = options_.layout == KorformLayout::FixedLL;
    const bool autoWrap = !fixedLength && options_.layout != KorformLayout::MaintFmt;
    if (!(options_.stripPgNos && options_.stripLevInfo) && !fixedLength)
        output_.WriteLine(" ");
    if (!options_.stripLevInfo && autoWrap)
        output_.WriteLine(" ");
    if (!options_.stripPgNos) {
        output_.WriteLine();
        // IsPageLine has matched by now, so find cannot give npos, at which substr would throw.
        output_.WriteLine(std::string_view(line_).substr(line_.find(kPageWord)));
    }
}

void DocumentFormatter::SeparateDocuments()
{
    // The flag outlives a single FormatDocument call: the first header met gets no form feed, each
    // later one does.
    if (std::exchange(firstDocument_, false))
        return;
    // The second flush, of nothing, is what the layout gives for an empty line.
    paragraph_.FlushParagraph();
    paragraph_.FlushParagraph();
    output_.Write("\f");
}

void DocumentFormatter::DropLevelLines()
{
    for (int dropped = 0; dropped < kMaxDroppedLevelLines; ++dropped) {
        if (line_.empty() || AtEndMarker() || input_.Ended() || !levels_.MatchLevelTable(line_))
            break;
        ReadLine();
        if (line_.empty())
            output_.WriteLine();
    }
    // Past the end each read gives an empty line, so without the Ended test this loop would not
    // stop.
    while (line_.empty() && !input_.Ended())
        ReadLine();
}

void DocumentFormatter::CopyLevelLines()
{
    while (!line_.empty() && !line_.starts_with(kEndMarker)) {
        const auto text = line_.find_first_not_of(" \r\n\f");
        output_.Write("\n ");
        // Keeps one blank of the indent: with text at 3, the copy starts at 2. The reader trims
        // line ends, so a line that is not empty has a visible character and text is not npos.
        output_.WriteLine(std::string_view(line_).substr(text == 0 ? 0 : text - 1));
        ReadLine();
        if (line_.empty())
            output_.WriteLine();
    }
}

void DocumentFormatter::DropDateHeader()
{
    constexpr std::string_view kCountLine = "NUMBER OF ";
    for (int read = 0; read < kMaxDateHeaderLines; ++read) {
        ReadLine();
        if (Contains(line_, kCountLine) || Contains(line_, "CITATION: "))
            break;
    }
    // After a count line two more lines are read, which drops the one below it; after a citation
    // line, one. If neither turns up, 22 lines are read in the loop and one here.
    if (Contains(line_, kCountLine))
        ReadLine();
    ReadLine();
}

} // namespace korva
