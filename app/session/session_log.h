// The entries of the session debug log.
#pragma once

#include "app/session/session.h"

namespace korva {

void LogNewScreen(const SessionScreen& screen, bool hasHeader);
// An ID or a password is masked.
void LogSentText(int sessionNumber, const QString& text, ScreenType type);

} // namespace korva
