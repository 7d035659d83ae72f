// One job on a printer: pages drawn with a QPainter, bytes for the printer itself, or both.
#pragma once

#include "platform/desktop/printers/printers.h"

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
    // Whether something that was drawn is lost.
    bool Failed() const { return pages_.Failed(); }

    // After a failure none of the bytes are part of the job.
    bool PassThrough(QByteArrayView bytes);

    // Delivers the pages and then the bytes. A job with neither leaves nothing behind.
    bool Finish();

private:
    // QPdfWriter ignores failed writes, and QFile forgets them.
    class PageFile : public QTemporaryFile {
    public:
        bool Failed() const { return failed_; }

    protected:
        qint64 writeData(const char* data, qint64 length) override;

    private:
        bool failed_ = false;
    };

    PrintJob(PrinterEntry printer, QString directory);

    bool Deliver(QTemporaryFile& file, bool raw) const;

    PrinterEntry printer_;
    QString directory_; // native
    PageFile pages_;
    QTemporaryFile bytes_;
    QPdfWriter pdf_{&pages_};
    QPainter painter_;
};

} // namespace korva
