// Runs a poll at every tick, and also as soon as a descriptor is readable.
#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <functional>

namespace korva {

class PollTimer {
public:
    static constexpr int kNoDescriptor = -1;

    // The poll tells whether it got anywhere. If not, the descriptor is ignored until the next tick: it may
    // stay readable for long (a closed peer, a busy connection), and that must cost no processor time.
    // The poll may stop the timer but not destroy it.
    explicit PollTimer(std::function<bool()> poll);

    void Start(std::chrono::milliseconds interval, int descriptor = kNoDescriptor);
    // Must come before the descriptor is closed.
    void Stop();

private:
    void Run(bool isTick);

    std::function<bool()> poll_;
    QTimer timer_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

} // namespace korva
