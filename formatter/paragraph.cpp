/*
 * Gathers up to 150 lines, then writes them as they are, wrapped to a fixed length, or as running
 * text for an automatic wrap. Append and AppendBreak fill `lines_` and flush when it is full, so a
 * longer paragraph goes out in pieces. FlushParagraph picks the writer by layout and leaves one
 * empty line, which the next Append replaces. The automatic wrap also remembers between flushes
 * whether it left the output at the start of a line.
 */
#include "formatter/paragraph.h"

#include "formatter/line_kinds.h"

#include <algorithm>

namespace korva {
namespace {

constexpr int kShortestLineLength = 2;
// A shorter line was ended by its author, not by the host's margin.
constexpr std::size_t kShortestWrappedLine = 55;

} // namespace

// A line length of 80 gives a wrap column of 79. The lower bound keeps the column at 1 or more,
// without which WriteFullLines could cut off nothing and loop forever.
Paragraph::Paragraph(TextWriter& output, KorformLayout layout, int lineLength)
    : output_(output), layout_(layout), wrapColumn_(std::max(lineLength, kShortestLineLength) - 1)
{
}

void Paragraph::StartWith(std::string_view line)
{
    lines_[0] = line;
    size_ = 1;
}

void Paragraph::Append(std::string_view line)
{
    FlushIfFull();
    if (size_ == 1 && lines_[0].empty())
        StartWith(line);
    else
        lines_[size_++] = line;
}

void Paragraph::AppendBreak()
{
    FlushIfFull();
    // The slot may still hold text from an earlier paragraph, so it has to be cleared.
    lines_[size_++].clear();
}

void Paragraph::FlushIfFull()
{
    if (size_ == kMaxLines)
        FlushParagraph();
}

void Paragraph::FlushParagraph()
{
    if (layout_ == KorformLayout::MaintFmt)
        WriteMaintained();
    else if (layout_ == KorformLayout::FixedLL)
        WriteFixedLength();
    else
        WriteAutoWrap();
    StartWith({});
}

void Paragraph::WriteMaintained()
{
    for (const std::string& line : Lines())
        output_.WriteLine(line);
}

void Paragraph::WriteAutoWrap()
{
    for (const std::string& line : Lines()) {
        const bool standsApart = line.empty() || IsColumnLine(line);
        if (standsApart && !atLineStart_)
            output_.WriteLine(" ");
        else if (output_.IsInsideWord() && !line.starts_with(' '))
            output_.Write(" ");

        output_.Write(line);
        if (standsApart && !line.empty()) {
            atLineStart_ = false;
            continue;
        }
        // A line of 54 characters ends here, while one of 55 gets a blank and runs on into the
        // next, unless it is the paragraph's last.
        atLineStart_ = line.size() < kShortestWrappedLine || &line == &Lines().back();
        output_.Write(atLineStart_ ? " \n" : " ");
    }
}

void Paragraph::WriteFixedLength()
{
    std::string carried;
    bool keepApart = false;
    for (const std::string& line : Lines()) {
        // The rest of a wrapped line goes out by itself before a break or after a table's row;
        // otherwise the next line is joined to it.
        if (!carried.empty() && (keepApart || line.empty())) {
            output_.WriteLine(carried);
            carried.clear();
        }
        if (line.empty()) {
            if (&line != &Lines().front())
                output_.WriteLine();
            continue;
        }
        carried.append(carried.empty() ? "" : " ").append(line);
        if (carried.size() > wrapColumn_) {
            keepApart = WriteFullLines(carried);
        } else {
            output_.WriteLine(carried);
            carried.clear();
        }
    }
    if (!carried.empty())
        output_.WriteLine(carried);
}

// Leaves the rest that fits on a line in `text`. True when that is the rest of a table's row, which must not
// be joined to the next row.
bool Paragraph::WriteFullLines(std::string& text)
{
    bool restOfRow = false;
    std::string_view rest = text;
    while (rest.size() > wrapColumn_) {
        const auto blank = rest.rfind(' ', wrapColumn_ - 1);
        // Without a blank to break at, the text is cut hard at the wrap column. A blank at 0
        // counts as none, as breaking there would write an empty line.
        if (blank == rest.npos || blank == 0) {
            output_.WriteLine(rest.substr(0, wrapColumn_));
            rest.remove_prefix(wrapColumn_);
            continue;
        }
        const std::size_t taken = blank + 1;
        restOfRow |= rest.size() - taken < wrapColumn_ + taken && IsColumnLine(rest);
        output_.WriteLine(rest.substr(0, blank));
        rest.remove_prefix(taken);
    }
    // `rest` is a view into `text`, so the erasing has to wait until the loop is done with it.
    text.erase(0, text.size() - rest.size());
    return restOfRow;
}

} // namespace korva
