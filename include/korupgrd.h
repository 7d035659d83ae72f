// KORUPGRD: sets up drive C: at the first run and repairs it later. A non-zero result lets start-up go on.
#pragma once

#include "include/export.h"

#include <cstdint>

namespace korva {

// Installs what is missing and makes WIN.INI point at the administrator's INI file.
KORVA_EXPORT std::int16_t FillInWinIni(const char* programDirectory, const char* adminIni);

// Restores what is missing and records the installed version in WIN.INI.
KORVA_EXPORT std::int16_t RunLanUpgrade(const char* programDirectory, std::int16_t versionChanged);

} // namespace korva
