// SPOOLER on CUPS.
#include "include/spooler.h"
#include "platform/desktop/dialog.h"

#include <QFile>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <span>

namespace korva {
namespace {

// Has no state of its own, so one constant object can serve all callers.
class CupsSpooler final : public Spooler {
public:
    QList<PrintQueue> Queues() const override
    {
        cups_dest_t* destinations = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
        QList<PrintQueue> queues;
        for (const cups_dest_t& destination : std::span(destinations, count)) {
            // Null when the destination reports no such option.
            const char* model =
                cupsGetOption("printer-make-and-model", destination.num_options, destination.options);
            // An instance is a further set of options saved for the same queue, so skipping it
            // lists the queue once.
            if (!destination.instance)
                queues << PrintQueue{destination.name, model, destination.is_default != 0};
        }
        cupsFreeDests(count, destinations);
        return queues;
    }

    QPageSize DefaultPaper(const QString& queue) const override
    {
        return QPrinterInfo::printerInfo(queue).defaultPageSize();
    }

    bool Submit(const QueuedJob& job) const override
    {
        // cupsAddOption may reallocate the array and returns the new count, so both are passed
        // from call to call and freed together after printing.
        cups_option_t* options = nullptr;
        int count = 0;
        if (job.raw) {
            // Marks the bytes as ready for the printer, so that CUPS does not convert them. Paper
            // and scaling apply to the PDF pages alone.
            count = cupsAddOption("document-format", CUPS_FORMAT_RAW, count, &options);
        } else {
            count = cupsAddOption(CUPS_MEDIA, job.paper.key().toUtf8(), count, &options);
            // The margins are already part of the pages.
            count = cupsAddOption("print-scaling", "none", count, &options);
        }
        const int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, job.queue.toUtf8(),
                                      QFile::encodeName(job.nativePath), job.title.toUtf8(), count, options);
        cupsFreeOptions(count, options);
        // CUPS returns the number of the new job, or 0 when it did not accept the file.
        return id != 0;
    }

    bool RunPageSetup(const QString& title, const QString& queue, QPageLayout& layout,
                      QWidget* owner) const override
    {
        QPrinter printer;
        printer.setPrinterName(queue);
        // Without a queue there is no printer to ask, so the dialog works on PDF output. The
        // layout is set last because a change of printer or format can replace it.
        if (queue.isEmpty())
            printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(layout);

        QPageSetupDialog dialog(&printer);
        dialog.setObjectName("printerSetupDialog");
        dialog.setWindowTitle(title);
        // Only the layout is kept, so nothing else is offered.
        if (auto* sheetOptions = dialog.findChild<QWidget*>("pagesPerSheetButtonGroup"))
            sheetOptions->hide();
        SetOwner(dialog, owner);
        // The caller's layout changes only on acceptance. A cancel, or an owner that goes while
        // the dialog runs, leaves it as it was.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        layout = printer.pageLayout();
        return true;
    }
};

} // namespace

const Spooler* GetSpooler()
{
    // Lives as long as the module, and callers must not delete it.
    static constexpr CupsSpooler spooler;
    return &spooler;
}

} // namespace korva
