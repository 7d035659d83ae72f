#include "platform/poll_timer.h"

#include <algorithm>

namespace korva {

PollTimer::PollTimer(std::function<bool()> poll) : poll_(std::move(poll))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Run(true); });
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Run(false); });
}

void PollTimer::Start(std::chrono::milliseconds interval, int descriptor)
{
    timer_.start(std::max(interval, std::chrono::milliseconds(1)));
    notifier_.setSocket(descriptor);
    notifier_.setEnabled(true);
}

void PollTimer::Stop()
{
    timer_.stop();
    notifier_.setSocket(kNoDescriptor);
}

void PollTimer::Run(bool isTick)
{
    // The poll may open a dialog, whose event loop would otherwise spin on the descriptor.
    notifier_.setEnabled(false);
    if (poll_() || isTick)
        notifier_.setEnabled(true);
}

} // namespace korva
