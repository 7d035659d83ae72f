// Edits the image preferences.
#pragma once

#include "platform/desktop/dialog.h"

class QAbstractButton;
class QComboBox;

namespace korva {

class CImagePrefsDlg : public Dialog {
public:
    // Saved images are neither retrieved nor saved by themselves, so those choices are grey while they are
    // viewed.
    CImagePrefsDlg(bool viewingSavedImages, QWidget* owner);

    void accept() override;

private:
    QAbstractButton* singleWindow_;
    QAbstractButton* automatic_;
    QAbstractButton* prompt_;
    QAbstractButton* retrievalSound_;
    QAbstractButton* printingSound_;
    QComboBox* format_;
};

} // namespace korva
