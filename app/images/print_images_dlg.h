// Asks which images are to be printed, how large, and under what header.
#pragma once

#include "app/images/image_choice_dlg.h"

class QCheckBox;
class QComboBox;

namespace korva {

class CPrintImagesDlg : public ImageChoiceDlg {
public:
    explicit CPrintImagesDlg(const CImageManager& manager);

    // kFitToPage, or a linear scale.
    double PrintScale() const;

private:
    QWidget* MakeHeaderGroup();
    QWidget* MakeSizeGroup();
    void SaveHeaderChoices();

    QCheckBox* showName_;
    QCheckBox* showMap_;
    QCheckBox* fitToPage_;
    QComboBox* percent_;
};

} // namespace korva
