// The other programs that the frame starts and closes.
#pragma once

#include "platform/task.h"

class QWidget;

namespace korva {

// Opens a file of the user's choice in the configured editor.
void OpenTextFile(QWidget* owner);

void RunTutorial(QWidget* owner);

// Starts the administrator's program of [Exec Applications], if there is one, hidden, minimized or shown as
// Show says. A failure is not reported.
Task RunExecApplication(const QString& key);

// Closes the windows that [Close Applications] names.
void CloseApplications();

} // namespace korva
