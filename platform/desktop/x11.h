// What Qt cannot ask of the desktop. Without an X server these do nothing.
#pragma once

#include "platform/task.h"

#include <QString>

namespace korva {

enum class WindowShow { Hidden, Minimized, Normal };

// Asks the window manager to close the first top-level window with exactly this title; false without one.
bool CloseWindowByTitle(const QString& title);

// For as long as the task runs, withdraws (hidden) or iconifies (minimized) each top-level window of its
// process and of the processes it starts, when the window is first mapped. Nothing for Normal.
void ShowWindowsOf(const Task& task, WindowShow show);

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

LockKeys ReadLockKeys();

} // namespace korva
