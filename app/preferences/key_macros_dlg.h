// Keyboard Macros: the texts that Ctrl and a digit or letter type.
#pragma once

#include "platform/desktop/dialog.h"

#include <map>

class QCheckBox;
class QComboBox;

namespace korva {

class MacroEdit;

class CKeyMacrosDlg : public Dialog {
public:
    explicit CKeyMacrosDlg(QWidget* owner);

    void accept() override;

private:
    struct Macro {
        QString text;
        bool appendEnter;
    };

    QLayout* MakeKeyboard();
    QLayout* MakeFields();
    void PickKey(QChar key);
    void ShowKey();
    Macro& CurrentMacro();

    std::map<QString, Macro> macros_;
    QComboBox* key_;
    MacroEdit* text_;
    QCheckBox* appendEnter_;
};

} // namespace korva
