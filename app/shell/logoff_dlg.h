// Stands before the main window while the link hangs up.
#pragma once

#include "platform/desktop/dialog.h"

namespace korva {

class CZelCom;

class CLogoffDlg : public Dialog {
public:
    CLogoffDlg(CZelCom& link, QWidget* owner);

    // It ends by itself, and only so.
    void reject() override {}

protected:
    void customEvent(QEvent* event) override;

private:
    void OnLogoff();

    CZelCom& link_;
};

} // namespace korva
