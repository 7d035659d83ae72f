// One job on a printer: pages drawn with a QPainter, bytes for the printer itself, or both.
#pragma once

#include "platform/desktop/printers/printers.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <memory>

namespace korva {

// Nothing reaches the printer before Finish(), so a job that goes without it is cancelled.
class PrintJob {
public:
    // Null when the printer cannot be reached.
    static std::unique_ptr<PrintJob> Create(const PrinterEntry& printer);
    ~PrintJob();

    // False when there is nowhere to keep the job meanwhile.
    bool Start(const QString& documentName);

    // For fonts and measures. Its width and height are those of the printable area, whose corner is the
    // painter's origin.
    const QPaintDevice& Device() const { return pdf_; }

    // Begins a page, which lasts until the next. The painter is in its initial state.
    QPainter& StartPage();
    // Moves the pages that are complete from memory to the disk. A failure loses nothing.
    bool Flush();

    // After a failure none of the bytes are part of the job.
    bool PassThrough(QByteArrayView bytes);

    // Delivers the pages and then the bytes; a job with neither leaves nothing behind. After a failure it may
    // be called again, and then delivers what is left.
    bool Finish();

private:
    PrintJob(PrinterEntry printer, QString directory);

    bool Deliver(QTemporaryFile& file, bool raw) const;

    PrinterEntry printer_;
    QString directory_; // native
    QTemporaryFile pages_;
    QTemporaryFile bytes_;
    QBuffer unwritten_; // QPdfWriter ignores failed writes, so it is never given the file itself
    QPdfWriter pdf_{&unwritten_};
    QPainter painter_;
};

} // namespace korva
