// The Communication Setup dialog: the list of connections, and which are the primary and the backup.
#pragma once

#include "companions/netcfg/connection_list.h"
#include "companions/netcfg/setup_context.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace korva {

// Nothing is stored before OK.
class SetupDialog : public SetupDialogBase {
public:
    SetupDialog(const SetupContext& context, QWidget* owner);

    void accept() override;

private:
    NetCfgHelp HelpTopic() const override { return NetCfgHelp::Connections; }
    QLayout* MakeList();
    QLayout* MakeRoles();
    void Add();
    void Edit(ConnectionEntry entry, const Connection& connection);
    void EditSelected();
    void RemoveSelected();
    void ChoosePrimary(ConnectionEntry entry);
    ConnectionEntry Selected() const;
    void ShowList(ConnectionEntry selected);
    void ShowRoles();

    ConnectionList list_;
    QList<ConnectionEntry> removed_;
    QTreeWidget* view_;
    QPushButton* edit_;
    QPushButton* remove_;
    QComboBox* primary_;
    QComboBox* backup_;
};

} // namespace korva
