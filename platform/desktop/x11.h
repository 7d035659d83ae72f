// What Qt cannot ask of the desktop. Without an X server these do nothing.
#pragma once

#include <QString>

namespace korva {

// Asks the window manager to close the first top-level window with exactly this title; false without one.
bool CloseWindowByTitle(const QString& title);

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

LockKeys ReadLockKeys();

} // namespace korva
