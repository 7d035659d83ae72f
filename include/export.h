// Marks the entry points of a module.
#pragma once

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))
