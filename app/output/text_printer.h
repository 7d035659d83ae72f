// Prints plain text in the print font on the chosen printer, breaking lines and pages itself.
#pragma once

#include "platform/desktop/printers/print_job.h"

#include <QFont>

#include <memory>

namespace korva {

// One job. What it prints does not depend on how the text is cut into calls.
class CTextPrinter {
public:
    struct PageMetrics {
        int linesPerPage; // line 0 stays empty, so a page holds one line less
        int columns;
        int lineHeight;
    };

    CTextPrinter() = default;
    CTextPrinter(const CTextPrinter&) = delete;
    ~CTextPrinter() { Close(); }

    // Explains a failure to the user.
    bool Open(QWidget* owner);
    // Hands the job to the printer. After a failure it may be called again.
    bool Close();

    // False when the job could not be stored. The text is part of it all the same: to try again, print no
    // text.
    bool PrintText(QStringView text);
    // After a failure none of the bytes are part of the job.
    bool PassThrough(QByteArrayView bytes);
    void EndPage();

    const PageMetrics& GetPageMetrics() const { return metrics_; }
    // Where the next line is drawn; the first of a page is 1.
    int LineNumber() const { return lineNumber_; }
    void SetLineNumber(int line) { lineNumber_ = line; }

private:
    // What ended the last line, as long as a line end that follows belongs to that same break.
    enum class Break { None, FullLine, Return };

    void SetUpFont();
    void Put(QChar character);
    void EndLine();

    std::unique_ptr<PrintJob> job_;
    QPainter* page_ = nullptr;
    QFont font_;
    PageMetrics metrics_{};
    int ascent_ = 0;
    int lineNumber_ = 1;
    QString pendingLine_;
    Break lastBreak_ = Break::None;
};

// Each is a job of its own, and explains a failure to the user.
bool PrintStringOnPrinter(const QString& text, QWidget* owner);
bool PrintTextFile(const QString& path, QWidget* owner);

// Asks for the file first.
void ChooseAndPrintFile(QWidget* owner);

} // namespace korva
