// Shows saved image files while nobody is signed on, and carries out the image commands for them.
#pragma once

#include "app/images/image_manager.h"
#include "app/images/open_saved_images_dlg.h"

namespace korva {

class SavedImagesViewer : public QObject, public CommandTarget {
    Q_OBJECT

public:
    explicit SavedImagesViewer(Workspace& frame) : frame_(frame) {}

    bool IsOpen() const { return manager_ != nullptr; }
    // Shows the file browser. False, after a message, when images cannot be viewed.
    bool Open();
    // Asks first when there are images. False when the user wants to keep them.
    bool Close();

    // False while the viewer is closed.
    bool OnCommand(Command command) override;

signals:
    void Closed();

private:
    void Start();
    void OpenFiles(const QStringList& paths);
    bool AddImageFile(const QString& path);
    void OnGoToImageDlg();

    Workspace& frame_;
    SharedImages manager_;
    // Stays after Close, which one of its own buttons may have asked for.
    std::unique_ptr<COpenSavedImagesDlg> dialog_;
};

} // namespace korva
