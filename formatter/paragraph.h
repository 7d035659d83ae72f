// Collects the lines of a paragraph and writes them in one of the three layouts.
#pragma once

#include "formatter/text_file.h"
#include "include/korform.h"

#include <array>
#include <span>
#include <string>

namespace korva {

// Always holds at least one line, which is empty in an empty paragraph.
class Paragraph {
public:
    Paragraph(TextWriter& output, KorformLayout layout, int lineLength);

    // Drops what the paragraph held.
    void StartWith(std::string_view line);
    // These two flush a paragraph that is full.
    void Append(std::string_view line);
    void AppendBreak();

    void FlushParagraph();

private:
    static constexpr std::size_t kMaxLines = 150;

    std::span<const std::string> Lines() const { return {lines_.data(), size_}; }
    void FlushIfFull();

    void WriteMaintained();
    void WriteAutoWrap();
    void WriteFixedLength();
    bool WriteFullLines(std::string& text);

    TextWriter& output_;
    KorformLayout layout_;
    std::size_t wrapColumn_;
    std::array<std::string, kMaxLines> lines_;
    std::size_t size_ = 1;
    bool atLineStart_ = false; // as the automatic wrap left the output
};

} // namespace korva
