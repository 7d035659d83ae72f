// The client's time to a shown main window, its memory and its idle CPU, beside an empty Qt main window.
#include "bench/support/bench.h"
#include "platform/installation.h"
#include "platform/pump.h"
#include "platform/text.h"
#include "tests/sandbox/desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdlib>
#include <xcb/xcb.h>

namespace korva::bench {
namespace {

using namespace std::chrono_literals;

// Watches the X server for the moment at which a main window is mapped. The splash is narrower.
class MapWatcher {
public:
    MapWatcher() : server_(xcb_connect(nullptr, nullptr))
    {
        // On the root window this mask reports the mapping of its direct children, which top-level
        // windows are when no window manager puts them into frames.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server_)).data->root;
        // The check waits for the server's answer, so the events are selected before the
        // constructor returns and a program started afterwards cannot map its window unseen. It
        // returns null on success, which free accepts.
        std::free(xcb_request_check(
            server_, xcb_change_window_attributes_checked(server_, root, XCB_CW_EVENT_MASK, &mask)));
    }
    ~MapWatcher() { xcb_disconnect(server_); }

    void WaitForMainWindow()
    {
        constexpr int kLeastWidth = 800;
        // A mapped window narrower than 800 is passed over and the wait goes on.
        for (int width = 0; width < kLeastWidth;) {
            xcb_generic_event_t* event = xcb_wait_for_event(server_);
            if (event->response_type == XCB_MAP_NOTIFY)
                width = Width(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            std::free(event);
        }
    }

private:
    int Width(xcb_window_t window)
    {
        auto* geometry = xcb_get_geometry_reply(server_, xcb_get_geometry(server_, window), nullptr);
        // The window may be gone by the time its size is asked for; a width of 0 then keeps the
        // caller waiting.
        const int width = geometry ? geometry->width : 0;
        std::free(geometry);
        return width;
    }

    xcb_connection_t* server_;
};

// The process must still be running, as its /proc entries go with it. A file that cannot be opened
// gives an empty text, which CpuMilliseconds reads as 0.
QString Accounting(const QProcess& process, const char* file)
{
    QFile report(Format("/proc/%d/%s", process.processId(), file));
    return report.open(QIODevice::ReadOnly) ? report.readAll() : "";
}

double CpuMilliseconds(const QProcess& process)
{
    // The first field is the time spent on a processor in nanoseconds: 250000000 gives 250 ms.
    return Accounting(process, "schedstat").section(' ', 0, 0).toDouble() / 1e6;
}

struct Figures {
    double startMilliseconds;
    double megabytes;
    double idleCpuMilliseconds;
};

constexpr auto kIdleTime = 3s;

// Starts the program nine times for the median start time. Eight rounds end at the continue, which
// destroys the process and its watcher; the ninth leaves the program running for its memory and
// idle time to be read.
Figures Measure(const QString& program)
{
    constexpr int kStarts = 9;
    std::vector<double> times;
    for (;;) {
        // Has to exist before the program starts, or the mapping could be missed.
        MapWatcher watcher;
        test::Process process;
        QElapsedTimer clock;
        clock.start();
        process.start(program, {});
        watcher.WaitForMainWindow();
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (times.size() < kStarts)
            continue;

        PumpFor(4s); // until the splash has gone
        const double cpu = CpuMilliseconds(process);
        PumpFor(kIdleTime);
        // VmRSS is given in kilobytes, so 51200 is reported as 50 MB.
        const int kilobytes = LeadingNumber(Accounting(process, "status").section("VmRSS:", 1));
        return {Median(times), kilobytes / 1024.0, CpuMilliseconds(process) - cpu};
    }
}

} // namespace

void RunComparisons()
{
    const test::SessionBus bus;
    const test::Display display;
    const Figures peer = Measure(QCoreApplication::applicationDirPath() + "/empty_window");
    const Figures ours = Measure(InstalledProgram("korva"));
    Report({"Start-up to a shown window", ours.startMilliseconds, "empty Qt main window",
            peer.startMilliseconds, "ms", 3});
    Report({"Resident memory", ours.megabytes, "empty Qt main window", peer.megabytes, "MB", 2});
    // Dividing the two durations gives a plain 3000, so the limit allows 3 ms of processor time in
    // the 3 idle seconds.
    Report({"CPU while idle", ours.idleCpuMilliseconds, "time that passed", kIdleTime / 1.0ms, "ms", 0.001});
}

} // namespace korva::bench
