// Asks which images are to be saved.
#pragma once

#include "app/images/image_choice_dlg.h"

namespace korva {

class CSaveImagesDlg : public ImageChoiceDlg {
public:
    CSaveImagesDlg(const CImageManager& manager, bool fromMenu);

    // Asks first when that would lose images.
    void reject() override;
};

} // namespace korva
