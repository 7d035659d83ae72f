// The file browser in which the user picks saved images to look at.
#pragma once

#include "platform/desktop/dialog.h"

class QLineEdit;

namespace korva {

class FileBrowser;

// Modeless. Cancel only hides it.
class COpenSavedImagesDlg : public Dialog {
    Q_OBJECT

public:
    COpenSavedImagesDlg();

    // Opens the selected files, or else acts on the typed name, directory or pattern.
    void accept() override;

signals:
    void FilesChosen(const QStringList& paths);
    // By Close All, or by the window's close box.
    void CloseRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadTypeNames();
    void ListChosenType();
    void OnSelectionChanged();
    QStringList SelectedNames() const;
    void OpenTypedName();

    QLineEdit* name_;
    FileBrowser* browser_;
};

} // namespace korva
