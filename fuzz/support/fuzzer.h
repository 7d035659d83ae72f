// What a fuzz target defines, and what it may use.
#pragma once

#include <QByteArray>

namespace korva::fuzz {

// Each target defines this. It runs in a sandbox with an installed drive C:.
void TestOneInput(const QByteArray& input);

// For a target that needs an application object, on the offscreen platform.
void RequireApplication();

// Ends the run, as a find, unless the property holds.
void Require(bool property, const char* description);

} // namespace korva::fuzz
