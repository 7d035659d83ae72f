// Asks at what percentage of its original size an image is to be shown.
#pragma once

#include "platform/desktop/dialog.h"

class QLineEdit;

namespace korva {

class CImageSizeDlg : public Dialog {
public:
    CImageSizeDlg(int percent, QWidget* owner);

    // After OK.
    int Percent() const { return percent_; }

    void accept() override;

private:
    int percent_;
    QLineEdit* edit_;
};

} // namespace korva
