/*
 * Reads how much memory the kernel could provide and compares it with the room set aside for an
 * image. With ImageDebug on, the check also logs the figures.
 */
#include "app/support/memory.h"

#include "app/support/debug_log.h"
#include "app/support/settings.h"
#include "platform/text.h"

#include <QFile>

#include <sys/sysinfo.h>

namespace korva {
namespace {

struct sysinfo SystemInfo()
{
    struct sysinfo info {};
    sysinfo(&info);
    return info;
}

} // namespace

qint64 AvailableMemory()
{
    // Unlike the free memory, this figure counts the caches that the kernel would give up.
    QFile report("/proc/meminfo");
    const QString figure =
        report.open(QIODevice::ReadOnly) ? QString(report.readAll()).section("MemAvailable:", 1) : "";
    // Without a MemAvailable line the free memory has to do; sysinfo counts it in units of
    // mem_unit bytes.
    if (figure.isEmpty())
        return static_cast<qint64>(SystemInfo().freeram) * SystemInfo().mem_unit;
    // The kernel reports kilobytes, so a figure of 2048 becomes 2,097,152 bytes.
    return qint64{LeadingNumber(figure)} * 1024;
}

bool CheckFreeMemory()
{
    constexpr qint64 kRoomForAnImage = 2'000'000;
    const qint64 available = AvailableMemory();
    if (Settings().images.ImageDebug) {
        const qint64 total = static_cast<qint64>(SystemInfo().totalram) * SystemInfo().mem_unit;
        WriteDebugLine(Format("Memory Avail:  %u, %d, %d ", available / 1000, available / 1000,
                              available * 100 / total));
    }
    // Exactly 2,000,000 bytes is still enough.
    return available >= kRoomForAnImage;
}

} // namespace korva
