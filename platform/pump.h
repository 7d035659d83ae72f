// Keeps windows, timers and connections alive while the caller waits or works.
// Without an application object nothing is dispatched.
#pragma once

#include <QElapsedTimer>

#include <chrono>
#include <functional>

namespace korva {

// Dispatches the events that are pending, and never sleeps.
void PumpPending();

// One pass of a waiting loop: as PumpPending, but with nothing to do it sleeps until an event, 10 ms at most.
void pumpMessages();

// Waits for the condition; false when the time ran out first.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// Waits that long, and for at least one pass.
void PumpFor(std::chrono::milliseconds duration);

// For long computations: call Tick() as often as is convenient, and it pumps every so often.
class PumpClock {
public:
    PumpClock() { sinceLastPump_.start(); }
    void Tick();

private:
    QElapsedTimer sinceLastPump_;
};

} // namespace korva
