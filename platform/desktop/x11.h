// What Qt cannot ask of the desktop. Without an X server these do nothing.
#pragma once

#include "platform/task.h"

#include <QString>

#include <chrono>

namespace korva {

enum class WindowShow { Hidden, Minimized, Normal };

// Asks the window manager to close the first top-level window with exactly this title; false without one.
bool CloseWindowByTitle(const QString& title);

// Withdraws (hidden) or iconifies (minimized) the first top-level window that the task's process, or one
// that it starts, maps, and those that it maps in the 2 s that follow, in which the toolkit settles. Windows
// mapped later are left as the program opens them, and so are those that the user restores from a taskbar
// or pager. Nothing for Normal.
void ShowWindowsOf(const Task& task, WindowShow show);

// Dispatches events until each task given to ShowWindowsOf has ended, had its first windows settled, or run
// for the time given since it started. For a program started just before the client ends.
void FinishShowingWindows(std::chrono::milliseconds most);

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

LockKeys ReadLockKeys();

} // namespace korva
