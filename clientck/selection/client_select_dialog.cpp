#include "clientck/selection/client_select_dialog.h"

#include "clientck/selection/client_messages.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace korva {

ClientSelectDialog::ClientSelectDialog(const Profile& settings, Caller& caller)
    : Dialog("clientValidation", kValidationTitle), caller_(caller), list_(Named<QTreeWidget>("clients"))
{
    auto* prompt = new QLabel(
        "Select the client who should be billed and press \"OK\".  If you press \"Cancel\", the "
        "KORVA-VELMO session will be terminated.");
    prompt->setWordWrap(true);
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setMinimumSize(480, 220);
    QDialogButtonBox* buttons = MakeButtons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    clients_.Load(settings);
    clients_.SetupListBox(*list_);
    list_->setCurrentItem(list_->topLevelItem(0));
    list_->setFocus();
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list_->topLevelItemCount() > 0);

    connect(list_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(&caller, &Caller::Left, this, [this] { done(Rejected); });
}

void ClientSelectDialog::accept()
{
    if (list_->selectedItems().isEmpty())
        ShowClientMessage(ClientText::NoSelection);
    else
        caller_.SendClientId(clients_.Id(list_->indexOfTopLevelItem(list_->selectedItems().first())));
    Dialog::accept();
}

void ClientSelectDialog::reject()
{
    caller_.SendClientId(kCancelledClientId);
    Dialog::reject();
}

} // namespace korva
