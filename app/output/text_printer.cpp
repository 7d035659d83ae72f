/*
 * Lays out plain text in fixed columns and lines on printer pages. Open starts the job and
 * measures the font; PrintText passes characters to Put, which gathers a line until a break or the
 * last column, and EndLine draws it, starting a page when needed. The unfinished line and the last
 * break survive between calls, so text may arrive in pieces cut anywhere. Close draws what is left
 * and finishes the job.
 */
#include "app/output/text_printer.h"

#include "app/support/file_dialog.h"
#include "app/support/fonts.h"
#include "app/support/messages.h"
#include "app/support/select_printer_dlg.h"
#include "platform/files.h"
#include "platform/pump.h"

#include <QFontMetricsF>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace korva {

bool CTextPrinter::Open(QWidget* owner)
{
    if (job_)
        return false;
    CSelectPrinterDlg settings(owner);
    auto job = settings.CreatePrinterDC();
    if (!job)
        return Refuse(Text::NoPrinterContext, &settings);
    if (!job->Start(LoadText(Text::ProductName)))
        return Refuse(Text::PrintFailed, &settings);
    // Kept only once the job has started; SetUpFont needs it to measure on the printer.
    job_ = std::move(job);
    SetUpFont();
    return true;
}

bool CTextPrinter::Close()
{
    if (!job_)
        return true;
    EndLine();
    EndPage();
    // After a failure the job is kept, so Close can be tried again and Open refuses a second job.
    if (!job_->Finish())
        return false;
    job_.reset();
    return true;
}

bool CTextPrinter::PrintText(QStringView text)
{
    if (!job_)
        return false;
    for (const QChar character : text) {
        if (!character.isNull())
            Put(character);
    }
    return job_->Flush();
}

bool CTextPrinter::PassThrough(QByteArrayView bytes)
{
    return job_ && !bytes.isEmpty() && job_->PassThrough(bytes);
}

void CTextPrinter::EndPage()
{
    // Without a page, the next line that has text starts one, so calling this twice gives no blank
    // sheet.
    page_ = nullptr;
    lineNumber_ = 1;
}

void CTextPrinter::SetUpFont()
{
    // A last column that reaches this little into the margin still counts.
    constexpr double kColumnTolerance = 0.05;

    const QPaintDevice& device = job_->Device();
    font_ = ToFont(Settings().display.printFont);
    // Ligatures and kerning would move characters out of their columns.
    font_.setStyleStrategy(QFont::PreferNoShaping);
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);

    const QFontMetricsF measured(font_, &device);
    const int lineHeight = std::max(1, qRound(measured.lineSpacing()));
    // A width of 4800 and an advance of 60.02 give 79.97 columns, which the tolerance lifts to 80;
    // an advance of 60.2 gives 79.73 and stays at 79.
    const double columns = device.width() / std::max(1.0, measured.horizontalAdvance('x'));
    metrics_ = {device.height() / lineHeight, std::max(1, static_cast<int>(columns + kColumnTolerance)),
                lineHeight};
    ascent_ = qRound(measured.ascent());
}

void CTextPrinter::Put(QChar character)
{
    // A break counts only for the character right after it. With 80 columns, 80 characters
    // followed by CR LF end one line: the full line ends it, CR adds none after FullLine, and LF
    // adds none after Return. Two LF in a row end two lines.
    const Break previous = std::exchange(lastBreak_, Break::None);
    if (character == '\r') {
        if (previous != Break::FullLine)
            EndLine();
        lastBreak_ = Break::Return;
    } else if (character == '\n') {
        if (previous == Break::None)
            EndLine();
    } else if (character == '\f') {
        EndLine();
        EndPage();
    } else {
        // Other control characters, tabs included, become one blank and so still take a column.
        pendingLine_ += character < ' ' ? ' ' : character;
        if (pendingLine_.size() >= metrics_.columns) {
            EndLine();
            lastBreak_ = Break::FullLine;
        }
    }
}

void CTextPrinter::EndLine()
{
    // An empty line only moves the position down, so blank lines alone never start a page.
    if (!pendingLine_.isEmpty()) {
        if (!page_) {
            page_ = &job_->StartPage();
            page_->setFont(font_);
        }
        page_->drawText(0, lineNumber_ * metrics_.lineHeight + ascent_, std::exchange(pendingLine_, {}));
    }
    if (++lineNumber_ >= metrics_.linesPerPage)
        EndPage();
}

bool PrintStringOnPrinter(const QString& text, QWidget* owner)
{
    constexpr qsizetype kCharactersAtOnce = 4096;

    // Turns null if the owner is destroyed during printing, so the final message never gets a
    // dangling pointer.
    const QPointer window(owner);
    CTextPrinter printer;
    if (!printer.Open(owner))
        return false;
    PumpClock clock;
    // 10000 characters go in slices of 4096, 4096 and 1808.
    for (qsizetype first = 0; first < text.size(); first += kCharactersAtOnce) {
        clock.Tick();
        // Close() tries again what could not be stored here.
        printer.PrintText(QStringView(text).mid(first, kCharactersAtOnce));
    }
    return printer.Close() || Refuse(Text::PrintFailed, window);
}

bool PrintTextFile(const QString& path, QWidget* owner)
{
    constexpr char kCtrlZ = 0x1A;

    auto contents = ReadFile(path);
    if (!contents) {
        ShowMessageWithText(Text::FileNotAccessible, path, owner);
        return false;
    }
    // Ctrl-Z marks the end of a DOS text file, so the first one and all after it are dropped.
    if (const qsizetype end = contents->indexOf(kCtrlZ); end >= 0)
        contents->truncate(end);
    return PrintStringOnPrinter(DecodeText(contents->replace("\r\n", "\n")), owner);
}

void ChooseAndPrintFile(QWidget* owner)
{
    const QString path = ChooseFile({.title = "Specify the file to print",
                                     .filters = {"All files (*.*)", "Text files (*.txt)",
                                                 "Diary files (*.hst)", "Sess Record files (*.rec)"}},
                                    owner);
    if (!path.isEmpty())
        PrintTextFile(path, owner);
}

} // namespace korva
