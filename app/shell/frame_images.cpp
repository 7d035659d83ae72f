/*
 * Carries out the main frame's image commands and passes those it does not name to the viewer for
 * saved images. The frame's state follows that viewer: a successful Open sets the saved images
 * state, and the Closed signal sets the offline state.
 */
#include "app/shell/frame_images.h"

#include "app/images/image_notices.h"
#include "app/images/image_prefs_dlg.h"
#include "app/shell/main_frame.h"

namespace korva {

FrameImages::FrameImages(CMainFrame& frame) : frame_(frame), viewer_(frame)
{
    QObject::connect(&viewer_, &SavedImagesViewer::Closed, &frame, &CMainFrame::SetOfflineState);
}

bool FrameImages::OnCommand(Command command)
{
    switch (command) {
    case Command::RetrieveImagesStart:
        OnRetrieveImagesStart();
        return true;
    case Command::RetrieveImagesEnd:
        OnRetrieveImagesEnd();
        return true;
    case Command::OpenSavedImages:
        OnOpenSavedImages();
        return true;
    case Command::ImagePreferences:
        OnImagePreferences();
        return true;
    case Command::SignOn:
        // The result is inverted: when Close succeeds, the command counts as not handled here, so
        // the caller can go on with it. When Close fails, it ends here.
        return !viewer_.Close();
    default:
        return viewer_.OnCommand(command);
    }
}

void FrameImages::OnRetrieveImagesStart()
{
    // An existing retrieval dialog is kept, so a second start does not replace it.
    if (!retrieval_)
        retrieval_ = std::make_unique<CRetrieveImagesDlg>(frame_.Stream().Images());
}

void FrameImages::OnOpenSavedImages()
{
    if (viewer_.Open())
        frame_.SetSavedImagesState();
}

void FrameImages::OnImagePreferences()
{
    // The old values are copied before the dialog runs, and the signal carries them however the
    // dialog ends.
    const ImagePreferences before = ImagePrefs();
    CImagePrefsDlg(viewer_.IsOpen(), &frame_).exec();
    emit ImageNotices::Instance().PreferencesChanged(before);
}

} // namespace korva
