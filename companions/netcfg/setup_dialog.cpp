#include "companions/netcfg/setup_dialog.h"

#include "companions/netcfg/connection_dialog.h"
#include "companions/support/list_editing.h"
#include "include/text_field.h"
#include "platform/text.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QHeaderView>
#include <QSignalBlocker>

namespace korva {
namespace {

constexpr int kListWidthInCharacters = 66;

QString NameOf(ConnectionEntry entry, const Connection& connection)
{
    return connection.name.isEmpty() ? QString("Connection %1").arg(entry) : connection.name;
}

QString Destination(const ConnectionKind& kind, const Connection& connection)
{
    QStringList parts;
    if (kind.hasPort)
        parts << QString("COM%1").arg(connection.comm.CommPort);
    if (kind.serverName.label)
        parts << DecodeText(FieldText(connection.dial.ServerName));
    if (kind.target.required)
        parts << DecodeText(FieldText(connection.dial.Target));
    if (kind.phoneNumber.label)
        parts << DecodeText(FieldText(connection.dial.PhoneNumber));
    parts.removeAll("");
    return parts.join(kind.target.required ? ":" : ", ");
}

QStringList Columns(ConnectionEntry entry, const Connection& connection)
{
    const ConnectionKind* kind = FindKind(connection.type);
    return {NameOf(entry, connection), kind ? kind->name : "Other",
            kind ? Destination(*kind, connection) : ""};
}

} // namespace

SetupDialog::SetupDialog(const SetupContext& context, QWidget* owner)
    : SetupDialogBase("communicationSetup", "Communication Setup", context, owner),
      list_(LoadConnections(context.connectionsFile))
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeList());
    layout->addLayout(MakeRoles());
    layout->addWidget(MakeSetupButtons());
    ShowList(list_.primary);
}

void SetupDialog::accept()
{
    if (SaveConnections(list_, Context().connectionsFile))
        Dialog::accept();
    else
        Warn(*this, "The connections could not be saved in " + Context().connectionsFile.Path() + '.');
}

QLayout* SetupDialog::MakeList()
{
    view_ = Named<QTreeWidget>("connections");
    view_->setHeaderLabels({"Name", "Kind", "Destination"});
    view_->setRootIsDecorated(false);
    view_->header()->setSectionResizeMode(QHeaderView::Stretch);
    view_->setMinimumWidth(fontMetrics().averageCharWidth() * kListWidthInCharacters);
    connect(view_, &QTreeWidget::itemDoubleClicked, this, &SetupDialog::EditSelected);

    auto* add = Named<QPushButton>("add", "&Add...");
    edit_ = Named<QPushButton>("edit", "&Edit...");
    remove_ = Named<QPushButton>("remove", "&Remove");
    connect(add, &QPushButton::clicked, this, &SetupDialog::Add);
    connect(edit_, &QPushButton::clicked, this, &SetupDialog::EditSelected);
    connect(remove_, &QPushButton::clicked, this, &SetupDialog::RemoveSelected);
    return ListWithButtons(view_, {add, edit_, remove_});
}

QLayout* SetupDialog::MakeRoles()
{
    primary_ = Named<QComboBox>("primary");
    backup_ = Named<QComboBox>("backup");
    connect(primary_, &QComboBox::currentIndexChanged, this,
            [this] { ChoosePrimary(primary_->currentData().toInt()); });
    connect(backup_, &QComboBox::currentIndexChanged, this,
            [this] { list_.backup = backup_->currentData().toInt(); });

    auto* form = new QFormLayout;
    form->addRow("&Primary connection:", primary_);
    form->addRow("&Backup connection:", backup_);
    return form;
}

// The number of a removed connection is not used again, as its section is still in the file.
void SetupDialog::Add()
{
    ConnectionEntry entry = 1;
    while (list_.connections.contains(entry) || removed_.contains(entry))
        ++entry;
    Edit(entry, NewConnection());
}

void SetupDialog::Edit(ConnectionEntry entry, const Connection& connection)
{
    QStringList otherNames;
    for (const auto& [other, otherConnection] : list_.connections) {
        if (other != entry)
            otherNames << otherConnection.name;
    }
    ConnectionDialog dialog(connection, otherNames, Context(), this);
    if (dialog.exec() != Accepted)
        return;
    list_.connections[entry] = dialog.Result();
    ShowList(entry);
}

void SetupDialog::EditSelected()
{
    Edit(Selected(), list_.connections.at(Selected()));
}

void SetupDialog::RemoveSelected()
{
    removed_ << Selected();
    list_.connections.erase(Selected());
    ShowList(list_.primary);
}

// Promoting the backup makes the two change places.
void SetupDialog::ChoosePrimary(ConnectionEntry entry)
{
    if (entry == list_.backup)
        list_.backup = list_.primary;
    list_.primary = entry;
    ShowRoles();
}

ConnectionEntry SetupDialog::Selected() const
{
    return view_->currentItem()->data(0, Qt::UserRole).toInt();
}

void SetupDialog::ShowList(ConnectionEntry selected)
{
    view_->clear();
    for (const auto& [entry, connection] : list_.connections) {
        auto* item = new QTreeWidgetItem(view_, Columns(entry, connection));
        item->setData(0, Qt::UserRole, entry);
        if (entry == selected || !view_->currentItem())
            view_->setCurrentItem(item);
    }
    edit_->setEnabled(!list_.connections.empty());
    remove_->setEnabled(!list_.connections.empty());
    ShowRoles();
}

// While there are connections one of them is the primary, and the backup is another or none.
void SetupDialog::ShowRoles()
{
    const auto& connections = list_.connections;
    if (!connections.contains(list_.backup))
        list_.backup = 0;
    if (!connections.contains(list_.primary))
        list_.primary = list_.backup != 0 || connections.empty() ? list_.backup : connections.begin()->first;
    if (list_.backup == list_.primary)
        list_.backup = 0;

    const QSignalBlocker primaryBlocker(primary_);
    const QSignalBlocker backupBlocker(backup_);
    primary_->clear();
    backup_->clear();
    backup_->addItem("(none)", 0);
    for (const auto& [entry, connection] : connections) {
        primary_->addItem(NameOf(entry, connection), entry);
        if (entry != list_.primary)
            backup_->addItem(NameOf(entry, connection), entry);
    }
    primary_->setCurrentIndex(primary_->findData(list_.primary));
    backup_->setCurrentIndex(backup_->findData(list_.backup));
}

} // namespace korva
