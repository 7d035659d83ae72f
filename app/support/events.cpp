/*
 * Marks the coming disconnect as requested before posting it, so that the flag is set when the
 * frame acts.
 */
#include "app/support/events.h"

#include "app/support/settings.h"
#include "platform/desktop/placement.h"

#include <QWidget>

namespace korva {

QObject* Frame()
{
    return MainWindow();
}

void RequestDisconnect(AfterDisconnect after)
{
    Status().disconnectRequested = true;
    PostToFrame(UWM_DISCONNECT{after});
}

} // namespace korva
