// Cuts the formatter's input into lines.
#pragma once

#include "formatter/text_file.h"

#include <array>
#include <string_view>

namespace korva {

// A line ends at a CR, at a form feed or by its length. An LF without a CR stays in the line.
class LineReader {
public:
    explicit LineReader(const QString& nativePath) : file_(nativePath) {}

    // Without trailing blanks and control characters; empty past the end. Valid until the next call.
    std::string_view ReadFormatterLine();

    // True as soon as the last line has been read.
    bool Ended() const { return lookAhead_ == kEndOfFile; }
    // Whether a form feed ended or followed the last line read.
    bool MetFormFeed() const { return metFormFeed_; }
    bool Failed() const { return file_.Failed(); }

private:
    static constexpr int kEndOfFile = -1;
    static constexpr std::size_t kBreakAtBlankFrom = 199;
    static constexpr std::size_t kMaxLineLength = 229;

    void Advance();
    bool EndsLine(std::size_t length) const;
    void SkipLineEnd();

    TextReader file_;
    std::string_view unread_;
    std::array<char, kMaxLineLength> line_{};
    int lookAhead_ = 0;
    bool metFormFeed_ = false;
};

} // namespace korva
