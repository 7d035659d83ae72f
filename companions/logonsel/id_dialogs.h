// The dialogs that choose a logon ID, edit the list, and edit one entry. None of them ever shows an ID.
#pragma once

#include "companions/logonsel/id_list.h"
#include "platform/desktop/dialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace korva {

class ChooseIdDialog : public Dialog {
public:
    explicit ChooseIdDialog(QWidget* owner);

    const QString& ChosenId() const { return chosenId_; }

    void accept() override;

private:
    void Customize();
    void Reload();

    QList<LogonId> ids_;
    QString chosenId_;
    QListWidget* list_;
    QPushButton* ok_;
};

// Nothing is stored before OK.
class IdListDialog : public Dialog {
public:
    explicit IdListDialog(QWidget* owner);

    void accept() override;

private:
    // The row after the last adds an entry.
    void Edit(int row);
    void RemoveSelected();
    void ShowList(int selectedRow);

    QList<LogonId> ids_;
    QListWidget* list_;
    QPushButton* edit_;
    QPushButton* remove_;
};

class IdEntryDialog : public Dialog {
public:
    IdEntryDialog(const LogonId& entry, QStringList otherNames, QWidget* owner);

    const LogonId& Result() const { return entry_; }

    void accept() override;

private:
    void Refuse(QLineEdit* field, const QString& reason);

    LogonId entry_;
    QStringList otherNames_;
    QLineEdit* name_;
    QLineEdit* id_;
};

} // namespace korva
