/*
 * Builds one row for each way of going to a document or image, a radio button with its own edit,
 * and keeps just the chosen row's edit enabled. A click on a radio button leads to Choose(), which
 * moves the number to that row; accept() checks the row's text and stores it in number_. The
 * caller reads ChosenMode() and Number() after OK.
 */
#include "app/support/go_to_dlg.h"

#include "app/support/messages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace korva {
namespace {

constexpr int kMaxDigits = 4;

// The order must match GoToDialog::Mode: a row's index is also its button id, which ChosenMode()
// casts to the enum.
constexpr std::pair<const char*, const char*> kModes[] = {
    {"goTo", "&Go to"}, {"back", "&Back"}, {"forward", "&Forward"}};

} // namespace

GoToDialog::GoToDialog(const QString& name, const QString& noun, HelpContext helpContext, int number,
                       QWidget* owner)
    : Dialog(name, "Go to " + noun, owner), number_(number), modes_(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    for (int mode = 0; const auto& [key, label] : kModes) {
        auto* radio = Named<QRadioButton>(key, mode == 0 ? label + (' ' + noun.toLower()) : label);
        modes_->addButton(radio, mode);
        edits_[mode] = Named<QLineEdit>(QString(key) + "Number");
        edits_[mode]->setMaxLength(kMaxDigits);
        grid->addWidget(radio, mode, 0);
        grid->addWidget(edits_[mode], mode, 1);
        if (mode > 0)
            grid->addWidget(new QLabel(noun.toLower() + "(s)"), mode, 2);
        ++mode;
    }
    grid->addWidget(MakeButtons(helpContext), grid->rowCount(), 0, 1, 3);

    connect(modes_, &QButtonGroup::idClicked, this, &GoToDialog::Choose);
    // A real click is needed, since idClicked is not emitted for setChecked(). It runs Choose(0),
    // which fills the first edit, so the connection must already be made.
    modes_->button(0)->click();
    edits_[0]->setFocus();
}

GoToDialog::Mode GoToDialog::ChosenMode() const
{
    return static_cast<Mode>(modes_->checkedId());
}

void GoToDialog::accept()
{
    QLineEdit* edit = edits_[modes_->checkedId()];
    // The range message is switched off because this dialog shows its own below and stays open.
    if (const auto number = CheckNumberInRange(this, edit->text(), 1, kMaximum, false)) {
        number_ = *number;
        return Dialog::accept();
    }
    Beep();
    ShowMessage(Text::NumberMustBePositive, this);
    edit->setFocus();
    edit->selectAll();
}

void GoToDialog::Choose(int mode)
{
    for (QLineEdit* edit : edits_) {
        const bool chosen = edit == edits_[mode];
        edit->setEnabled(chosen);
        // Every change of mode starts again from number_; what was typed in the row left behind is
        // dropped.
        edit->setText(chosen ? QString::number(number_) : QString());
        edit->selectAll();
    }
}

CGoToDocDlg::CGoToDocDlg(int number, QWidget* owner)
    : GoToDialog("goToDocument", "Document", HelpContext::GoToDocument, number, owner)
{
}

CGoToImageDlg::CGoToImageDlg(int number, QWidget* owner)
    : GoToDialog("goToImage", "Image", HelpContext::GoToImage, number, owner)
{
}

} // namespace korva
