// Asks for the name, type and directory under which one image, or several, are to be saved.
#pragma once

#include "app/images/save_list.h"
#include "platform/desktop/dialog.h"

class QLineEdit;

namespace korva {

class FileBrowser;

class CImageFilePropsDlg : public Dialog {
public:
    // For several images the name is only the part before each one's number.
    CImageFilePropsDlg(const SaveListEntry& entry, bool several, QWidget* owner);

    // After OK.
    const SaveListEntry& Chosen() const { return entry_; }

    void accept() override;

private:
    SaveListEntry entry_;
    QLineEdit* name_;
    FileBrowser* browser_;
};

} // namespace korva
