/*
 * Merges the printers of WIN.INI with the queues of the spooler into one list, picks the default,
 * and remembers a page layout for each device. PrinterList reads both sources once, in its
 * constructor, and Find and the default give positions in that list. SetUpPrinter starts from
 * PageLayoutOf and stores the result through KeepLayout, where the next PageLayoutOf finds it
 * again.
 */
#include "platform/desktop/printers/printers.h"

#include "platform/desktop/printers/system_spooler.h"
#include "platform/profile.h"

#include <QRect>
#include <QRegularExpression>

#include <algorithm>

namespace korva {
namespace {

constexpr char kSetupSection[] = "Printer Setup";
constexpr char kLandscape[] = "landscape";
constexpr char kSystemPort[] = "CUPS";
constexpr double kUsualMargin = 18; // points: leaves 80 columns of 12-point type on Letter paper

// The fields of a kept set-up; lengths are in points.
enum SetupField { Width, Height, Orientation, Left, Top, Right, Bottom, SetupFieldCount };

QStringList Fields(const QString& value)
{
    QStringList fields = value.split(',');
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

template <typename Predicate>
std::optional<int> IndexOf(const QList<PrinterEntry>& entries, Predicate matches)
{
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? std::nullopt : std::optional<int>(found - entries.begin());
}

QString QueueNamed(const QList<PrintQueue>& queues, const QStringList& candidates)
{
    // The order of the candidates decides: a queue named by the port wins over one named by the
    // device.
    for (const QString& name : candidates) {
        if (std::ranges::count(queues, name, &PrintQueue::name) != 0)
            return name;
    }
    return {};
}

// The driver's name is a key in INI files, and printers of one model share it.
QString DriverOf(const PrintQueue& queue)
{
    static const QRegularExpression reserved("[,=;[\\]]");
    const QString model = QString(queue.model).remove(reserved).simplified();
    // The model "Model 5, [Duplex]" becomes "Model 5 Duplex". A model that is just "pdf" would
    // make the queue look like a printer that writes files, so it gets "cups", as an empty one
    // does.
    return model.isEmpty() || PrinterEntry{.driver = model}.WritesFiles() ? "cups" : model;
}

std::optional<QPageLayout> KeptLayout(const PrinterEntry& printer)
{
    const QStringList fields = Fields(WinIni().String(kSetupSection, printer.device));
    // An empty value splits into one field, so a device without a kept set-up ends here too.
    if (fields.size() != SetupFieldCount)
        return std::nullopt;
    const auto length = [&](SetupField field) { return fields[field].toDouble(); };
    QPageLayout layout(QPageSize(QSize(fields[Width].toInt(), fields[Height].toInt())),
                       fields[Orientation] == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       {});
    // "612,792,landscape,18,18,18,18" leaves a printable area of 756 by 576 points. The area is
    // checked as well as the margins, since 400 on the left and 400 on the right of paper 612 wide
    // leave no room.
    const bool usable = layout.isValid() &&
                        layout.setMargins({length(Left), length(Top), length(Right), length(Bottom)}) &&
                        layout.paintRect().isValid();
    return usable ? std::optional(layout) : std::nullopt;
}

bool KeepLayout(const PrinterEntry& printer, const QPageLayout& layout)
{
    // The paper is written unrotated, with the orientation beside it, so that reading turns it
    // just once. The key is the device alone, and its entries on different ports share one set-up.
    const QSize paper = layout.pageSize().sizePoints();
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    const QStringList fields{QString::number(paper.width()),
                             QString::number(paper.height()),
                             layout.orientation() == QPageLayout::Landscape ? kLandscape : "portrait",
                             QString::number(margins.left()),
                             QString::number(margins.top()),
                             QString::number(margins.right()),
                             QString::number(margins.bottom())};
    return WinIni().Write(kSetupSection, printer.device, fields.join(','));
}

} // namespace

PrinterList::PrinterList()
{
    const Profile winIni = WinIni();
    const QList<PrintQueue> queues = SystemSpooler() ? SystemSpooler()->Queues() : QList<PrintQueue>();

    for (const QString& device : winIni.Keys("devices")) {
        const QStringList fields = Fields(winIni.String("devices", device));
        // A value holds the driver and then its ports: "cups, lp1, lp2" gives two entries, and a
        // value without a port gives none.
        for (const QString& port : fields.mid(1)) {
            PrinterEntry entry{device, fields.front(), port};
            if (!entry.WritesFiles())
                entry.queue = QueueNamed(queues, {port, device});
            entries_ << entry;
        }
    }

    for (const PrintQueue& queue : queues) {
        const auto printsThere = [&](const PrinterEntry& entry) { return entry.queue == queue.name; };
        // A queue that an entry of WIN.INI already uses is not listed twice. The default is looked
        // up after this step, when the queue is sure to have an entry.
        if (!IndexOf(entries_, printsThere))
            entries_ << PrinterEntry{queue.name, DriverOf(queue), kSystemPort, queue.name};
        if (queue.isDefault)
            default_ = IndexOf(entries_, printsThere);
    }

    // A name that matches no entry leaves the list without a default, even if the system has one.
    if (const QString named = winIni.String("windows", "device"); !named.isEmpty())
        default_ = Find(named);
    else if (!default_)
        default_ = IndexOf(entries_, &PrinterEntry::WritesFiles);
}

std::optional<int> PrinterList::Find(const QString& key) const
{
    // "Laser, pdf, /out, more" is looked up as "Laser,pdf,/out".
    const QString wanted = Fields(key).mid(0, 3).join(',');
    return IndexOf(entries_, [&](const PrinterEntry& entry) { return entry.Key() == wanted; });
}

QPageLayout PageLayoutOf(const PrinterEntry& printer)
{
    if (const auto kept = KeptLayout(printer))
        return *kept;
    // PrinterList gives an entry a queue only when the spooler listed it, so a queue here means
    // that there is a spooler.
    const QPageSize paper =
        printer.queue.isEmpty() ? QPageSize() : SystemSpooler()->DefaultPaper(printer.queue);
    return {paper.isValid() ? paper : QPageSize(QPageSize::Letter), QPageLayout::Portrait,
            QMarginsF() + kUsualMargin};
}

bool SetUpPrinter(const PrinterEntry& printer, QWidget* owner)
{
    QPageLayout layout = PageLayoutOf(printer);
    const Spooler* spooler = SystemSpooler();
    const bool chosen = spooler && spooler->RunPageSetup(printer.Display(), printer.queue, layout, owner);
    // A cancelled dialog, or no spooler to show one, counts as success because there is nothing to
    // keep.
    return !chosen || KeepLayout(printer, layout);
}

} // namespace korva
