// Define Macro: the name and the commands of one of the ten button macros.
#pragma once

#include "app/toolbars/command_button.h"
#include "platform/desktop/dialog.h"

class QCheckBox;
class QLineEdit;

namespace korva {

class MacroEdit;

class CDefineMacroDlg : public Dialog {
public:
    // The number counts from 1.
    CDefineMacroDlg(int number, ButtonStyle style, QWidget* owner);

    void accept() override;

private:
    int number_;
    QString key_;
    QLineEdit* name_;
    MacroEdit* commands_;
    QCheckBox* appendEnter_;
};

} // namespace korva
