// General Preferences: signing on, the session's habits, the default directories and client validation.
#pragma once

#include "app/support/options_off.h"
#include "platform/desktop/dialog.h"
#include "platform/profile.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace korva {

class CKeyMap;

// OK stores every setting that is valid, and closes the dialog when all of them were.
class CGeneralPrefsDlg : public Dialog {
public:
    CGeneralPrefsDlg(CKeyMap& keyMap, QWidget* owner);

    void accept() override;

private:
    QWidget* MakeLogon();
    QWidget* MakeSession();
    QWidget* MakeDevices();
    QWidget* MakeDirectories();
    QWidget* MakeDestination();
    QWidget* MakeValidation();
    void FillLogonId();

    bool SaveSwitches();
    bool SaveChoices();
    // These add what is valid to the entries, and are false when something is not.
    bool CollectValidationFile(Profile::Entries& entries) const;
    bool CollectDirectories(Profile::Entries& entries);
    bool SaveDownloadPath(const Profile::Entries& paths);
    bool Write(const Profile& ini, const QString& section, const Profile::Entries& entries);

    CKeyMap& keyMap_;
    OptionsOff off_;
    QString storedId_;
    QRadioButton* useIdList_;
    QLineEdit* logonId_;
    QComboBox* keyboard_;
    QComboBox* screenPrinter_;
    QLineEdit* validationFile_;
};

} // namespace korva
