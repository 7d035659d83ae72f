// Display Preferences: the fonts, the screen's colors, the bars and the kind of toolbar.
#pragma once

#include "app/preferences/font_dlg.h"
#include "app/support/settings.h"

class QButtonGroup;
class QComboBox;
class QLabel;

namespace korva {

class OptionsOff;

// OK stores the choices and puts them in Settings(); the main frame then applies them.
class fsdDlg : public Dialog {
public:
    explicit fsdDlg(QWidget* owner);

    void accept() override;

private:
    struct FontField {
        FontSetting font;
        PointSizes sizes;
        QLabel* description;
        bool changed = false;
    };

    QWidget* MakeFonts(const OptionsOff& off);
    QWidget* MakeColors(const OptionsOff& off);
    QWidget* MakeToolbar();
    QWidget* MakeBars(const OptionsOff& off);
    void ChangeFont(FontField& field);
    void ShowPreview();
    bool Save() const;

    FontField screenFont_;
    FontField printFont_;
    QComboBox* background_;
    QComboBox* normalText_;
    QComboBox* boldText_;
    QLabel* normalPreview_;
    QLabel* boldPreview_;
    QButtonGroup* toolbar_;
    QCheckBox* statusBar_;
    QCheckBox* infoBar_;
    QCheckBox* connectors_;
};

} // namespace korva
