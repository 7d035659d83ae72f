// Edits the header and the footer of Printer On.
#pragma once

#include "platform/desktop/dialog.h"

class QLineEdit;

namespace korva {

class CPageSetupDlg : public Dialog {
public:
    explicit CPageSetupDlg(QWidget* owner);

    void accept() override;

private:
    QLineEdit* header_;
    QLineEdit* footer_;
};

} // namespace korva
