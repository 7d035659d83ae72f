// What a fuzz target defines, and what it may use.
#pragma once

#include <QByteArray>

namespace korva::fuzz {

// Each target defines this. It runs in a sandbox with an installed drive C:.
void TestOneInput(const QByteArray& input);

// Ends the run, as a find, unless the property holds.
void Require(bool property, const char* description);

} // namespace korva::fuzz
