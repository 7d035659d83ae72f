// The main frame's image commands: the retrieval dialog, the saved-images viewer and the image preferences.
#pragma once

#include "app/images/retrieve_images_dlg.h"
#include "app/images/saved_images_viewer.h"

#include <memory>

namespace korva {

class CMainFrame;

class FrameImages {
public:
    explicit FrameImages(CMainFrame& frame);

    // Sign On closes the viewer, and is taken only when the user will not have that.
    bool OnCommand(Command command);

private:
    void OnRetrieveImagesStart();
    void OnRetrieveImagesEnd() { retrieval_.reset(); }
    void OnOpenSavedImages();
    void OnImagePreferences();

    CMainFrame& frame_;
    SavedImagesViewer viewer_;
    std::unique_ptr<CRetrieveImagesDlg> retrieval_;
};

} // namespace korva
