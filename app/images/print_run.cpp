/*
 * Queues print runs and carries each out as one printer job. For each image, the record decodes
 * it, PageTiling lays it out, every sheet is recorded in a picture, and only then are the pictures
 * played onto pages, under the map and the name. Reporting progress also lets events through, so
 * during a run the user can cancel, a window can close, or another run can be asked for.
 */
#include "app/images/print_run.h"

#include "app/images/image_preferences.h"
#include "app/images/page_tiling.h"
#include "app/images/run_progress_dlg.h"
#include "app/support/message_lines.h"
#include "app/support/select_printer_dlg.h"

#include <QPicture>

#include <deque>
#include <vector>

namespace korva {
namespace {

constexpr int kNamePoints = 10;

// The current sheet's cell is filled first, so that the black frames are drawn over its edges.
void DrawMap(QPainter& painter, const PageTiling& tiling, QPoint sheet)
{
    painter.fillRect(tiling.MapCell(sheet), Qt::gray);
    painter.setPen(QPen(Qt::black, 2));
    for (int row = 0; row < tiling.Sheets().height(); ++row) {
        for (int column = 0; column < tiling.Sheets().width(); ++column)
            painter.drawRect(tiling.MapCell({column, row}));
    }
}

void DrawName(QPainter& painter, const PageTiling& tiling, const QString& name)
{
    QFont font;
    font.setPointSize(kNamePoints);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const QPoint corner = tiling.NameCorner();
    // drawText takes the baseline while the corner is the bottom of the text, hence the lift by
    // the descent. A name that would pass the right edge of the usable part loses its middle,
    // which keeps its beginning and its extension.
    painter.drawText(corner - QPoint(0, metrics.descent()),
                     metrics.elidedText(name, Qt::ElideMiddle, tiling.Usable().right() - corner.x()));
}

void PrintSheet(QPainter& painter, const PageTiling& tiling, QPoint sheet, const QString& name,
                const QPicture& image)
{
    if (ImagePrefs().HeaderShowMap && tiling.Sheets() != QSize(1, 1))
        DrawMap(painter, tiling, sheet);
    // A null point is column 0, row 0, so the name stands on the first sheet only.
    if (ImagePrefs().HeaderShowImgName && sheet.isNull())
        DrawName(painter, tiling, name);
    // Set after the header, which lies above this rectangle and would be cut off, and before the
    // scaling, so that it is still measured in the printer's dots.
    painter.setClipRect(tiling.Usable());
    // A picture plays at the device's resolution, but it was drawn in the device's own dots.
    const QPaintDevice& device = *painter.device();
    // With a picture at 96 dpi and a printer at 600, the factor is 0.16, which cancels the
    // enlargement of 6.25 that playing brings.
    painter.scale(qreal(image.logicalDpiX()) / device.logicalDpiX(),
                  qreal(image.logicalDpiY()) / device.logicalDpiY());
    painter.drawPicture(0, 0, image);
}

class PrintRun {
public:
    PrintRun(SharedImages manager, QList<int> images, double printScale)
        : manager_(std::move(manager)), images_(std::move(images)), printScale_(printScale)
    {
    }

    // False when the printer failed. A cancelled run prints the images that were complete.
    bool Run()
    {
        const std::unique_ptr<PrintJob> job = CSelectPrinterDlg().CreatePrinterDC();
        if (!job || !job->Start(LoadText(Text::ImagePrintJob)))
            return false;
        CPrintImageProgressDlg progress;
        for (qsizetype position = 0; const int number : images_) {
            // The capture counts up once per image. PrintImage calls goOn again between sheets,
            // and those calls repeat the same step: the first of three images stays at 1 of 3.
            const auto goOn = [&, step = ++position] { return progress.Step(step, images_.size()); };
            if (!goOn())
                return job->Finish();
            // Looked up only when its turn comes, since the record may have gone during earlier
            // images. A missing one counts as printed, and the run goes on.
            ImageRecord* record = manager_->GetImgWnd(number);
            const Outcome outcome = record ? PrintImage(*job, *record, goOn) : Outcome::Printed;
            if (outcome == Outcome::Failed)
                return false;
            if (outcome == Outcome::Cancelled)
                return job->Finish();
        }
        progress.Step(images_.size(), images_.size());
        return job->Finish();
    }

private:
    enum class Outcome { Printed, Cancelled, Failed };

    // The sheets are drawn aside first, so that an image that is cancelled leaves none of them in the job.
    Outcome PrintImage(PrintJob& job, ImageRecord& record, const std::function<bool()>& goOn)
    {
        manager_->ShowImgForRun(record, ErrorContext::Show);
        if (!record.Image().IsDecoded())
            return Outcome::Printed;
        const PageTiling tiling(record.Image().View().OriginalSize(),
                                {job.Device().width(), job.Device().height()}, printScale_);
        const int columns = tiling.Sheets().width();
        // Sheets are numbered row by row: with 3 columns, sheet 4 is column 1, row 1.
        const auto place = [&](int sheet) { return QPoint(sheet % columns, sheet / columns); };
        std::vector<QPicture> sheets(columns * tiling.Sheets().height());
        for (int sheet = 0; sheet < std::ssize(sheets); ++sheet) {
            // Run() has already asked before the first sheet.
            if (sheet > 0 && !goOn())
                return Outcome::Cancelled;
            // The events just dispatched may have closed the window, and released the image with it.
            record.Decompress();
            // Lives for one round only, because its destruction ends the recording, which must be
            // complete before the picture is played.
            QPainter painter(&sheets[sheet]);
            if (!record.Image().Print(painter, tiling.ImageRect(place(sheet))))
                return Outcome::Failed;
        }
        // goOn is not asked here, so an image whose pages have been started is not cancelled
        // halfway.
        for (int sheet = 0; sheet < std::ssize(sheets); ++sheet) {
            PrintSheet(job.StartPage(), tiling, place(sheet), record.Image().Name(), sheets[sheet]);
            if (!job.Flush())
                return Outcome::Failed;
        }
        return Outcome::Printed;
    }

    SharedImages manager_;
    QList<int> images_;
    double printScale_;
};

} // namespace

void RunPrintImages(SharedImages manager, const QList<int>& images, double printScale)
{
    // Run() lets events through, so this function can be entered again while the front run is
    // still at work. Appending to a deque leaves that run where it is, whereas a vector might move
    // it.
    static std::deque<PrintRun> runs;
    runs.emplace_back(std::move(manager), images, printScale);
    if (runs.size() > 1)
        return;
    // A run is removed only once it has ended, so a nested call finds more than one in the queue
    // and returns, and this loop takes up the new run.
    for (; !runs.empty(); runs.pop_front()) {
        if (!runs.front().Run())
            AddMessageLineById(Text::ImagePrintFailed);
    }
}

} // namespace korva
