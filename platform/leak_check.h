// Lets a sanitized program look for leaks when its application object has gone, instead of at exit.
//
// At exit Qt's D-Bus thread may still be tearing itself down, and what it holds is then neither freed nor
// reachable, so the usual check at exit now and then reports Qt's own memory as a leak of ours.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace korva {

// Call at the end of main, once the application object is destroyed. Does nothing in other builds.
inline void CheckForLeaksNow()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

} // namespace korva
