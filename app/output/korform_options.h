// The formatter's options, and the INI file that keeps them.
#pragma once

#include "app/support/string_table.h"
#include "include/korform.h"

namespace korva {

struct KorformOptions {
    Text status = Text::None; // otherwise why these are the defaults
    bool StripPgNos = true;
    bool StripLevInfo = true;
    bool StripLeaders = true;
    bool AttachDocID = true;
    KorformLayout format = KorformLayout::MaintFmt;
    std::int16_t lineLen = 62;
};

KorformOptions LoadKorformOptions();

// Text::None, or why they were not saved.
Text SaveKorformOptions(const KorformOptions& options);

} // namespace korva
