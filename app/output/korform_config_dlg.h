// Edits the formatter's options.
#pragma once

class QPushButton;

namespace korva {

// The "KORFORM Settings..." button, which opens the dialog over the button's window.
QPushButton* MakeKorformSettingsButton();

} // namespace korva
