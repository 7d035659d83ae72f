// The host's print formats, and the choice of one for a printer driver.
#pragma once

#include "platform/desktop/dialog.h"

class QComboBox;

namespace korva {

inline constexpr char kGenericFormat[] = "GENERIC";

struct DualColumnEntry {
    QString text;
    QString code;
    QString a4Code;
    int number; // as the INI files name it
};

struct DualColumnList {
    QList<DualColumnEntry> entries; // the generic one first
    int chosen = 0;
    bool fixedByAdministrator = false;
};

// Says so when the stored choice is none of the entries.
DualColumnList LoadDualColumnList(const QString& driver, QWidget* owner);

class CDualColumnDlg : public Dialog {
public:
    CDualColumnDlg(const QString& driver, const QString& device, QWidget* owner);

    void accept() override;

private:
    QString driver_;
    QComboBox* formats_;
};

} // namespace korva
