// Converts between fonts as the display INI keeps them and as Qt draws them.
#pragma once

#include "app/support/settings.h"

#include <QFont>

namespace korva {

// The size is in points, so the font also suits a printer. A face that is not installed gives way to the
// system's fixed-pitch font.
QFont ToFont(const FontSetting& setting);
FontSetting ToFontSetting(const QFont& font);

} // namespace korva
