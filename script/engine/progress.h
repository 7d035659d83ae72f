// The engine's ways of keeping DIALVIEW informed, and of waiting while it does.
#pragma once

#include "include/dialview.h"

#include <QByteArrayView>

#include <chrono>
#include <functional>

namespace korva {

void ShowText(UiText which, QByteArrayView text);
void EnableStop(bool enabled);

// An update, and a pass through the pending events so that it is seen.
void ShowProgress(Progress code, ProgressValue value);

// Both dispatch events and send the heartbeat.
void WaitUntil(const std::function<bool()>& condition);
void waitTicks(std::chrono::milliseconds duration);

} // namespace korva
