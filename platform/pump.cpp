#include "platform/pump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace korva {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestSleep = 10ms;
constexpr auto kWorkBetweenPumps = 25ms;

} // namespace

void PumpPending()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void pumpMessages()
{
    if (!QCoreApplication::instance()) {
        QThread::msleep(kLongestSleep.count());
        return;
    }
    QTimer alarm;
    alarm.setSingleShot(true);
    alarm.start(kLongestSleep);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        pumpMessages();
    }
    return true;
}

void PumpFor(std::chrono::milliseconds duration)
{
    const QDeadlineTimer deadline(duration, Qt::PreciseTimer);
    do {
        pumpMessages();
    } while (!deadline.hasExpired());
}

void PumpClock::Tick()
{
    if (!sinceLastPump_.hasExpired(kWorkBetweenPumps.count()))
        return;
    PumpPending();
    sinceLastPump_.restart();
}

} // namespace korva
