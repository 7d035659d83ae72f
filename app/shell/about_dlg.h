// Tells what this program is.
#pragma once

#include "platform/desktop/dialog.h"

namespace korva {

inline constexpr char kProductTitle[] = "KORVA-VELMO Research Software Version 4.0";

class CAboutDlg : public Dialog {
public:
    explicit CAboutDlg(QWidget* owner);
};

} // namespace korva
