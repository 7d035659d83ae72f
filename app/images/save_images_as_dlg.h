// Lists the files that the chosen images will be saved as, and lets the user change them.
#pragma once

#include "app/images/save_list.h"
#include "platform/desktop/dialog.h"

class QTreeWidget;

namespace korva {

class CImageManager;

class CSaveImagesAsDlg : public Dialog {
public:
    CSaveImagesAsDlg(const CImageManager& manager, SaveList entries);

    const SaveList& Entries() const { return entries_; }

private:
    void ShowEntries();
    QList<int> SelectedRows() const;
    void Change();
    bool IsTaken(const SaveList& entries, int row) const;

    const CImageManager& manager_;
    SaveList entries_;
    QTreeWidget* list_;
};

} // namespace korva
