// Follows WIN.INI to the administrator's INI file, and that to all the others.
#pragma once

namespace korva {

class Splash;

// Fills Paths(), installing or repairing drive C: on the way where that is called for. False, after a
// message, when a link of the chain is broken.
bool ReadIniChain(Splash& splash);

} // namespace korva
