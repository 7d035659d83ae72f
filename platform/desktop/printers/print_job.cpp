/*
 * Gathers a print job in two temporary files, one for PDF pages and one for raw bytes, and hands
 * them over at the end. The PDF writer draws into a memory buffer; Flush moves what has gathered
 * there to the page file, while PassThrough appends to the byte file directly. Start has to open
 * both files first. Finish ends the painter, flushes, and delivers pages before bytes, either into
 * a directory or to the system's spooler.
 */
#include "platform/desktop/printers/print_job.h"

#include "platform/desktop/printers/system_spooler.h"
#include "platform/drives.h"
#include "platform/text.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace korva {
namespace {

constexpr int kDotsPerInch = 300;
constexpr QLatin1StringView kJobPrefix("job");

bool OpenIn(QTemporaryFile& file, const QString& directory)
{
    file.setFileTemplate(directory + "/.korva-XXXXXX");
    return file.open();
}

// All or nothing.
bool Append(QTemporaryFile& target, QByteArrayView bytes)
{
    // Unbuffered, so that a failure leaves nothing waiting to be written later.
    QFile file;
    const qint64 sizeBefore = target.size();
    // The second QFile only borrows the descriptor, so closing it leaves the target open.
    if (!file.open(target.handle(), QIODevice::Append | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes.data(), bytes.size()) == bytes.size())
        return true;
    file.resize(sizeBefore);
    return false;
}

// Numbers rise, so that the names sort in the order of printing.
bool KeepAsNextJob(QTemporaryFile& file, const QDir& directory, const QString& extension)
{
    // With job00007.pdf and job00012.prn present this ends at 12, and the first name tried is
    // job00013, whichever extension it has.
    qint64 number = 0;
    for (const QString& name : directory.entryList({kJobPrefix + QString("*")}))
        number = std::max<qint64>(number, LeadingNumber(name.mid(kJobPrefix.size())));

    // Another client may be printing into the same directory.
    QString path;
    // A rename never replaces an existing file, so a name taken meanwhile leads to the next
    // number. A failure while the name is still free has another cause and ends the loop.
    do {
        path = directory.filePath(kJobPrefix + Format("%05d.%s", ++number, extension));
        if (file.rename(path)) {
            file.setAutoRemove(false);
            return true;
        }
    } while (QFile::exists(path));
    return false;
}

} // namespace

std::unique_ptr<PrintJob> PrintJob::Create(const PrinterEntry& printer)
{
    const QString directory = printer.WritesFiles() ? ToNativePath(printer.port) : QDir::tempPath();
    const bool reachable =
        printer.WritesFiles() ? !directory.isEmpty() && QDir().mkpath(directory) : !printer.queue.isEmpty();
    return std::unique_ptr<PrintJob>(reachable ? new PrintJob(printer, directory) : nullptr);
}

PrintJob::PrintJob(PrinterEntry printer, QString directory)
    : printer_(std::move(printer)), directory_(std::move(directory))
{
    unwritten_.open(QIODevice::WriteOnly);
    pdf_.setCreator("KORVA-VELMO");
    pdf_.setResolution(kDotsPerInch);
    pdf_.setPageLayout(PageLayoutOf(printer_));
}

PrintJob::~PrintJob()
{
    if (painter_.isActive())
        painter_.restore();
}

bool PrintJob::Start(const QString& documentName)
{
    pdf_.setTitle(documentName);
    return OpenIn(pages_, directory_) && OpenIn(bytes_, directory_);
}

QPainter& PrintJob::StartPage()
{
    if (painter_.isActive()) {
        // Pairs with the save() below, so nothing the caller set on the last page carries over to
        // the new one. If this flush fails, the pages stay in the buffer for the next.
        painter_.restore();
        pdf_.newPage();
        Flush();
    } else {
        painter_.begin(&pdf_);
        painter_.setRenderHint(QPainter::LosslessImageRendering);
    }
    painter_.save();
    return painter_;
}

bool PrintJob::Flush()
{
    if (unwritten_.size() == 0)
        return true;
    if (!Append(pages_, unwritten_.data()))
        return false;
    unwritten_.buffer().resize(0);
    // Emptying the array leaves the write position at its old end, and the next write would start
    // there with a gap before it.
    return unwritten_.reset();
}

bool PrintJob::PassThrough(QByteArrayView bytes)
{
    return Append(bytes_, bytes);
}

bool PrintJob::Finish()
{
    if (painter_.isActive()) {
        painter_.restore();
        painter_.end();
    }
    // Pages that fail hold the bytes back, which keeps the order when Finish is called again.
    return Flush() && Deliver(pages_, false) && Deliver(bytes_, true);
}

// A file that has been delivered is closed.
bool PrintJob::Deliver(QTemporaryFile& file, bool raw) const
{
    if (!file.isOpen() || file.size() == 0)
        return true;
    const bool delivered = printer_.WritesFiles()
                               ? KeepAsNextJob(file, directory_, raw ? "prn" : "pdf")
                               : SystemSpooler()->Submit({printer_.queue, pdf_.title(), file.fileName(), raw,
                                                          pdf_.pageLayout().pageSize()});
    if (delivered)
        file.close();
    else if (!file.isOpen())
        file.open();
    return delivered;
}

} // namespace korva
