/*
 * Completes the image choice dialog with its buttons. Cancelling needs a Yes, unless the dialog
 * came from the menu or all images are saved.
 */
#include "app/images/save_images_dlg.h"

#include "app/images/image_manager.h"
#include "app/support/messages.h"

#include <QLayout>

namespace korva {

CSaveImagesDlg::CSaveImagesDlg(const CImageManager& manager, bool fromMenu)
    : ImageChoiceDlg("saveImages", "Save Images", manager, fromMenu)
{
    layout()->addWidget(MakeButtons(HelpContext::SaveImages));
}

void CSaveImagesDlg::reject()
{
    if (IsFromMenu() || Manager().AreAllSaved() ||
        AppMessageBoxById(this, Text::ConfirmCancelSave, Text::None, BoxButtons::YesNo) != Answer::Yes)
        Dialog::reject();
}

} // namespace korva
