// Starts programs and loads libraries, and explains a failure to the user.
#pragma once

#include "platform/module.h"
#include "platform/task.h"

class QWidget;

namespace korva {

// `what` names the program or library in the message.
Task RunProgram(const QString& commandLine, const QString& what, QWidget* owner = nullptr);
Module LoadLibraryWithMessage(const QString& fileName, const QString& what);

} // namespace korva
