// Customize Toolbar: arranges the research buttons, and sets the delay of their balloon help.
#pragma once

#include "app/toolbars/toolbar_editor.h"
#include "platform/desktop/dialog.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace korva {

class CBalloonWnd;

class CCustomizeToolbarDlg : public Dialog {
public:
    // The toolbars are the rows that are shown, from the top.
    CCustomizeToolbarDlg(const QList<CCmdToolBar*>& toolbars, CBalloonWnd& balloon);

    int exec() override;
    void accept() override;

private:
    void Place() override;
    QWidget* MakeDescription();
    QWidget* MakeButtonHelp();
    QWidget* MakeButtonColumn();
    void Select(Command command);
    void OnDefineMacro();
    void OnReset();

    QList<CCmdToolBar*> toolbars_;
    CBalloonWnd& balloon_;
    ToolbarEditor editor_;
    Command selected_ = Command::None;
    QLabel* description_;
    QPushButton* defineMacro_;
    QRadioButton* helpOn_;
    QComboBox* delay_;
};

} // namespace korva
