#include "app/images/print_run.h"

#include "app/images/image_preferences.h"
#include "app/images/page_tiling.h"
#include "app/images/run_progress_dlg.h"
#include "app/support/message_lines.h"
#include "app/support/select_printer_dlg.h"

#include <deque>

namespace korva {
namespace {

constexpr int kNamePoints = 10;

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
    painter.drawText(corner - QPoint(0, metrics.descent()),
                     metrics.elidedText(name, Qt::ElideMiddle, tiling.Usable().right() - corner.x()));
}

bool PrintSheet(QPainter& painter, const CImage& image, const PageTiling& tiling, QPoint sheet)
{
    if (ImagePrefs().HeaderShowMap && tiling.Sheets() != QSize(1, 1))
        DrawMap(painter, tiling, sheet);
    if (ImagePrefs().HeaderShowImgName && sheet.isNull())
        DrawName(painter, tiling, image.Name());
    painter.setClipRect(tiling.Usable());
    return image.Print(painter, tiling.ImageRect(sheet));
}

class PrintRun {
public:
    PrintRun(SharedImages manager, QList<int> images, double printScale)
        : manager_(std::move(manager)), images_(std::move(images)), printScale_(printScale)
    {
    }

    // False when the printer failed. A job that is cancelled never reaches it.
    bool Run()
    {
        const std::unique_ptr<PrintJob> job = CSelectPrinterDlg().CreatePrinterDC();
        if (!job || !job->Start(LoadText(Text::ImagePrintJob)))
            return false;
        CPrintImageProgressDlg progress;
        for (qsizetype position = 0; const int number : images_) {
            const auto goOn = [&, step = ++position] { return progress.Step(step, images_.size()); };
            if (!goOn())
                return true;
            if (ImageRecord* record = manager_->GetImgWnd(number); record && !PrintImage(*job, *record, goOn))
                return false;
        }
        return !progress.Step(images_.size(), images_.size()) || job->Finish();
    }

private:
    bool PrintImage(PrintJob& job, ImageRecord& record, const std::function<bool()>& goOn)
    {
        manager_->ShowImgForRun(record, ErrorContext::Show);
        if (!record.Image().IsDecoded())
            return true;
        const PageTiling tiling(record.Image().View().OriginalSize(),
                                {job.Device().width(), job.Device().height()}, printScale_);
        const int columns = tiling.Sheets().width();
        for (int sheet = 0; sheet < columns * tiling.Sheets().height() && goOn(); ++sheet) {
            // The events just dispatched may have closed the window, and released the image with it.
            record.Decompress();
            if (!PrintSheet(job.StartPage(), record.Image(), tiling, {sheet % columns, sheet / columns}) ||
                !job.Flush())
                return false;
        }
        return true;
    }

    SharedImages manager_;
    QList<int> images_;
    double printScale_;
};

} // namespace

void RunPrintImages(SharedImages manager, const QList<int>& images, double printScale)
{
    static std::deque<PrintRun> runs;
    runs.emplace_back(std::move(manager), images, printScale);
    if (runs.size() > 1)
        return;
    for (; !runs.empty(); runs.pop_front()) {
        if (!runs.front().Run())
            AddMessageLineById(Text::ImagePrintFailed);
    }
}

} // namespace korva
