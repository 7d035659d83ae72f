/*
 * Passes updates to DIALVIEW and waits by dispatching events in a loop, with one heartbeat for
 * each round.
 */
#include "script/engine/progress.h"

#include "platform/pump.h"

#include <QDeadlineTimer>

namespace korva {

void ShowText(UiText which, QByteArrayView text)
{
    DIALVIEW_SENDTEXTUI(which, text.data(), text.size());
}

void EnableStop(bool enabled)
{
    DIALVIEW_UPDATEUI(Progress::StopButton, enabled ? ProgressValue::Enabled : ProgressValue::Disabled);
}

void ShowProgress(Progress code, ProgressValue value)
{
    DIALVIEW_UPDATEUI(code, value);
    PumpPending();
}

void WaitUntil(const std::function<bool()>& condition)
{
    // Tested first, so a condition that already holds costs no wait. After that it is tested again
    // only when pumpMessages returns.
    while (!condition()) {
        DIALVIEW_UPDATEUI(Progress::Heartbeat, ProgressValue::Started);
        pumpMessages();
    }
}

void waitTicks(std::chrono::milliseconds duration)
{
    const QDeadlineTimer deadline(duration, Qt::PreciseTimer);
    WaitUntil([&] { return deadline.hasExpired(); });
}

} // namespace korva
