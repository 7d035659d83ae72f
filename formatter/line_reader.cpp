/*
 * Builds lines byte by byte from the pieces that the file hands out, always holding one character
 * in lookAhead_. That character decides where a line ends, and tells right after the last line
 * that the input is over.
 */
#include "formatter/line_reader.h"

namespace korva {
namespace {

bool IsInvisible(unsigned char character)
{
    constexpr unsigned char kDelete = 127;
    return character <= ' ' || character == kDelete;
}

} // namespace

std::string_view LineReader::ReadFormatterLine()
{
    std::size_t length = 0;
    for (; !EndsLine(length); Advance()) {
        // The initial 0 of lookAhead_ is passed over here, so the first Advance loads the first
        // character. NUL bytes in the input are dropped too.
        if (lookAhead_ != 0)
            line_[length++] = static_cast<char>(lookAhead_);
    }
    SkipLineEnd();
    while (length > 0 && IsInvisible(line_[length - 1]))
        --length;
    return {line_.data(), length};
}

inline void LineReader::Advance()
{
    if (unread_.empty())
        unread_ = file_.Read();
    if (unread_.empty()) {
        lookAhead_ = kEndOfFile;
        return;
    }
    lookAhead_ = static_cast<unsigned char>(unread_.front());
    unread_.remove_prefix(1);
}

inline bool LineReader::EndsLine(std::size_t length) const
{
    // From 199 characters on, the next blank ends the line; without one it is cut at 229, the size
    // of the buffer. That blank is not skipped and begins the next line.
    if (length >= kBreakAtBlankFrom && (lookAhead_ == ' ' || length == kMaxLineLength))
        return true;
    return lookAhead_ < ' ' && (lookAhead_ == '\r' || lookAhead_ == '\f' || Ended());
}

void LineReader::SkipLineEnd()
{
    metFormFeed_ = false;
    for (; lookAhead_ == '\r' || lookAhead_ == '\f'; Advance())
        metFormFeed_ |= lookAhead_ == '\f';
    while (lookAhead_ == '\n')
        Advance();
    // A form feed after the LFs is reported now but left unread, so the next call returns an empty
    // line for it.
    metFormFeed_ |= lookAhead_ == '\f';
}

} // namespace korva
