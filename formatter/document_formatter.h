// Formats the documents of one input, one after the other.
#pragma once

#include "formatter/level_table.h"
#include "formatter/line_reader.h"
#include "formatter/paragraph.h"

#include <string>

namespace korva {

struct FormatterOptions {
    bool stripLeaders;
    bool stripLevInfo;
    bool stripPgNos;
    std::string documentId; // the line that begins each document; empty for none
    KorformLayout layout;
    int lineLength;
};

class DocumentFormatter {
public:
    DocumentFormatter(FormatterOptions options, const LevelTable& levels, LineReader& input,
                      TextWriter& output);

    // Reads up to the form feed after the next end marker, or to the end of the input.
    void FormatDocument();

private:
    void ReadLine() { line_ = input_.ReadFormatterLine(); }
    bool AtEndMarker() const;

    void WriteDocumentId();
    void FormatLeadingMatter();
    bool FormatBody();
    void AddBodyLine(bool afterSentence);
    void CopyTrailingMatter();

    bool ProcessHeaderLines(bool afterSentence, bool stripCover);
    void WritePageLine();
    void SeparateDocuments();
    void DropLevelLines();
    void CopyLevelLines();
    void DropDateHeader();

    FormatterOptions options_;
    const LevelTable& levels_;
    LineReader& input_;
    TextWriter& output_;
    Paragraph paragraph_;
    std::string line_;
    bool firstDocument_ = true;
};

} // namespace korva
