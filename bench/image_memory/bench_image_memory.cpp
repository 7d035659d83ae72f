// What each further image window costs in memory under ImgLoadedCount, beside what it costs without a limit.
#include "app/images/image_manager.h"
#include "app/shell/main_frame.h"
#include "app/shell/research_app.h"
#include "app/support/settings.h"
#include "bench/support/bench.h"
#include "platform/drives.h"
#include "platform/installation.h"
#include "platform/pump.h"
#include "tests/sandbox/desktop.h"

#include <QFile>

#include <malloc.h>

namespace korva::bench {
namespace {

constexpr int kLimit = 4;
constexpr int kImagesBefore = 30; // enough to fill the limit, and every cache of Qt's
constexpr int kFurtherImages = 100;

double KilobytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

void OpenImages(CImageManager& manager, int count)
{
    for (int opened = 0; opened < count; ++opened) {
        const QString path = Format("C:\\SHEET%d.TSC", manager.ImageCount());
        QFile::copy(InstalledData("host/sheets/3001-1.tsc"), ToNativePath(path));
        if (!manager.InsertSavedImg(path, path))
            qFatal("The image was not opened");
        PumpPending();
    }
}

double KilobytesPerImage(CMainFrame& frame, int limit)
{
    Settings().images.ImgLoadedCount = limit;
    CImageManager manager(frame, &frame);
    OpenImages(manager, kImagesBefore);
    const double before = KilobytesInUse();
    OpenImages(manager, kFurtherImages);
    return (KilobytesInUse() - before) / kFurtherImages;
}

} // namespace

void RunComparisons()
{
    const test::SessionBus bus;
    CResearchApp app;
    if (!app.InitInstance({}) || !CImageManager::Init())
        qFatal("The client did not start");
    // What is left under the limit is the window itself.
    Report({Format("Memory for an image, with ImgLoadedCount=%d", kLimit),
            KilobytesPerImage(app.MainFrame(), kLimit), "without a limit",
            KilobytesPerImage(app.MainFrame(), 0), "KB", 0.1});
}

} // namespace korva::bench
