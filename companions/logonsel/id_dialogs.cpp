/*
 * Lets the user pick a logon ID from the stored list and change that list. ChooseIdDialog opens
 * IdListDialog, which opens IdEntryDialog, and a result is taken over only from a dialog that was
 * accepted. IdListDialog edits its own copy and saves it on OK, after which ChooseIdDialog loads
 * the file again. The entries pass between the dialogs with their IDs sealed.
 */
#include "companions/logonsel/id_dialogs.h"

#include "companions/support/list_editing.h"
#include "include/logonsel.h"
#include "platform/secrets.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace korva {
namespace {

constexpr int kFieldWidthInCharacters = 36;

QStringList NamesOf(const QList<LogonId>& ids)
{
    QStringList names;
    for (const LogonId& entry : ids)
        names << entry.name;
    return names;
}

// Moves the wanted row into range: with three names, 3 becomes 2 and -1 becomes 0. An empty list
// gets -1, which selects nothing.
void ShowNames(QListWidget& list, const QList<LogonId>& ids, int selectedRow)
{
    list.clear();
    list.addItems(NamesOf(ids));
    list.setCurrentRow(std::min(std::max(selectedRow, 0), list.count() - 1));
}

void LayOut(QDialog& dialog, const QString& prompt, QListWidget* list, const QList<QPushButton*>& listButtons,
            QDialogButtonBox* buttons)
{
    auto* label = new QLabel(prompt);
    // Makes the mnemonic in the prompt move the focus to the list.
    label->setBuddy(list);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addLayout(ListWithButtons(list, listButtons));
    layout->addWidget(buttons);
    list->setFocus();
}

} // namespace

ChooseIdDialog::ChooseIdDialog(QWidget* owner)
    : Dialog("chooseLogonId", "Select Logon ID", owner), list_(Named<QListWidget>("ids"))
{
    auto* customize = Named<QPushButton>("customize", "C&ustomize...");
    QDialogButtonBox* buttons = MakeButtons(HelpContext::LogonIds);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    LayOut(*this, "&Sign on as:", list_, {customize}, buttons);
    connect(customize, &QPushButton::clicked, this, &ChooseIdDialog::Customize);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ChooseIdDialog::accept);
    // Sets the state of ok_, so the buttons have to exist by now.
    Reload();
}

// The length is counted in UTF-8 bytes, because SHOWIDLOGONDLG copies the ID in that form into the
// caller's buffer.
void ChooseIdDialog::accept()
{
    chosenId_ = Unseal(ids_.value(list_->currentRow()).sealedId);
    if (chosenId_.isEmpty() || chosenId_.toUtf8().size() > kMaxLogonIdLength)
        Warn(*this, "This ID cannot be read. Please choose Customize and enter it again.");
    else
        Dialog::accept();
}

void ChooseIdDialog::Customize()
{
    if (IdListDialog(this).exec() == Accepted)
        Reload();
}

void ChooseIdDialog::Reload()
{
    ids_ = LoadLogonIds();
    ShowNames(*list_, ids_, list_->currentRow());
    ok_->setEnabled(!ids_.isEmpty());
}

IdListDialog::IdListDialog(QWidget* owner)
    : Dialog("logonIdList", "Customize ID List", owner),
      ids_(LoadLogonIds()),
      list_(Named<QListWidget>("ids")),
      edit_(Named<QPushButton>("edit", "&Edit...")),
      remove_(Named<QPushButton>("remove", "&Remove"))
{
    auto* add = Named<QPushButton>("add", "&Add...");
    LayOut(*this, "&IDs offered at sign-on:", list_, {add, edit_, remove_},
           MakeButtons(HelpContext::LogonIds));
    connect(add, &QPushButton::clicked, this, [this] { Edit(list_->count()); });
    connect(edit_, &QPushButton::clicked, this, [this] { Edit(list_->currentRow()); });
    connect(remove_, &QPushButton::clicked, this, &IdListDialog::RemoveSelected);
    // Goes through the button, so a disabled one blocks the double click too.
    connect(list_, &QListWidget::itemDoubleClicked, edit_, &QPushButton::click);
    ShowList(0);
}

// If saving fails, the dialog stays open and keeps the edits.
void IdListDialog::accept()
{
    if (SaveLogonIds(ids_))
        Dialog::accept();
    else
        Warn(*this, QString("The list could not be saved in %1.").arg(kIdListPath));
}

void IdListDialog::Edit(int row)
{
    QStringList otherNames = NamesOf(ids_);
    // The entry may keep its own name. Only one occurrence is removed, so a duplicate in the list
    // still counts as taken.
    otherNames.removeOne(ids_.value(row).name);
    IdEntryDialog dialog(ids_.value(row), otherNames, this);
    if (dialog.exec() != Accepted)
        return;
    if (row < ids_.size())
        ids_[row] = dialog.Result();
    else
        ids_ << dialog.Result();
    ShowList(row);
}

void IdListDialog::RemoveSelected()
{
    ids_.removeAt(list_->currentRow());
    // The widget still shows the old rows, so its current row is the index at which the next entry
    // now stands. If the last entry was removed, ShowNames steps back to the new last one.
    ShowList(list_->currentRow());
}

void IdListDialog::ShowList(int selectedRow)
{
    ShowNames(*list_, ids_, selectedRow);
    edit_->setEnabled(!ids_.isEmpty());
    remove_->setEnabled(!ids_.isEmpty());
}

IdEntryDialog::IdEntryDialog(const LogonId& entry, QStringList otherNames, QWidget* owner)
    : Dialog("logonIdEntry", "Logon ID", owner),
      entry_(entry),
      otherNames_(std::move(otherNames)),
      name_(Named<QLineEdit>("name", entry.name)),
      id_(Named<QLineEdit>("id"))
{
    name_->setMinimumWidth(fontMetrics().averageCharWidth() * kFieldWidthInCharacters);
    id_->setEchoMode(QLineEdit::Password);
    id_->setMaxLength(kMaxLogonIdLength);
    // The host takes printable ASCII only.
    id_->setValidator(new QRegularExpressionValidator(QRegularExpression("[ -~]*"), id_));
    // The field itself stays empty; left so, it keeps the old ID.
    if (!entry.sealedId.isEmpty())
        id_->setPlaceholderText("Unchanged");

    auto* form = new QFormLayout(this);
    form->addRow("&Name in the list:", name_);
    form->addRow("&ID:", id_);
    form->addRow(MakeButtons(HelpContext::LogonIds));
}

// An empty ID field falls back on the sealed ID the entry came with. No value then means that Seal
// failed, and an empty value that a new entry was given no ID. As entry_ changes only after all
// checks, Result() holds either the old entry or a complete new one.
void IdEntryDialog::accept()
{
    const QString name = name_->text().trimmed();
    const QString id = id_->text().trimmed();
    if (name.isEmpty())
        return Refuse(name_, "Please give the ID a name.");
    if (otherNames_.contains(name, Qt::CaseInsensitive))
        return Refuse(name_, "Another ID already has this name.");

    const auto sealed = id.isEmpty() ? entry_.sealedId : Seal(id);
    if (!sealed)
        return Refuse(id_, "The ID cannot be stored, because your key file can be neither read nor created.");
    if (sealed->isEmpty())
        return Refuse(id_, "Please type the ID.");
    entry_ = {name, *sealed};
    Dialog::accept();
}

// The dialog stays open, since accept() returns right after this without reaching
// Dialog::accept().
void IdEntryDialog::Refuse(QLineEdit* field, const QString& reason)
{
    field->setFocus();
    Warn(*this, reason);
}

} // namespace korva
