#include "app/session/research_dialogs.h"

#include "app/session/session.h"
#include "app/support/messages.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace korva {
namespace {

constexpr int kMaxLevel = 255;
constexpr int kMaxPage = 9999;
constexpr char kAddLevel[] = "Add";
constexpr int kInputCharacters = 56;

void Offer(QLineEdit& edit, const QString& text, int maxLength)
{
    edit.setMaxLength(maxLength);
    edit.setText(text);
    edit.selectAll();
    edit.setFocus();
}

} // namespace

CInputDlg::CInputDlg(Text caption, Text prompt, HelpContext helpContext, const QString& text, QWidget* owner)
    : Dialog("input", LoadText(caption), owner), edit_(Named<QLineEdit>("text"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Named<QLabel>("prompt", LoadText(prompt)));
    layout->addWidget(edit_);
    layout->addWidget(MakeButtons(helpContext));
    edit_->setMinimumWidth(kInputCharacters * fontMetrics().averageCharWidth());
    Offer(*edit_, text, kMaxCommandLength);
}

QString CInputDlg::EnteredText() const
{
    return edit_->text();
}

NumberDialog::NumberDialog(const Description& description, const QString& text, QWidget* owner)
    : Dialog(description.name, description.title, owner),
      maximum_(description.maximum),
      layout_(new QVBoxLayout(this)),
      field_(new QWidget),
      edit_(Named<QLineEdit>("number"))
{
    auto* form = new QFormLayout(field_);
    form->setContentsMargins({});
    form->addRow(new QLabel(description.hint));
    form->addRow(description.label, edit_);
    layout_->addWidget(field_);
    layout_->addWidget(MakeButtons(description.helpContext));
    Offer(*edit_, text, static_cast<int>(QString::number(maximum_).size()));
}

QString NumberDialog::EnteredText() const
{
    return edit_->text();
}

void NumberDialog::accept()
{
    if (!NeedsNumber() || CheckNumberInRange(this, EnteredText(), 1, maximum_))
        return Dialog::accept();
    edit_->setFocus();
    edit_->selectAll();
}

void NumberDialog::AddAlternative(QCheckBox* alternative)
{
    layout_->insertWidget(layout_->indexOf(field_) + 1, alternative);
    setTabOrder(edit_, alternative);
    connect(alternative, &QCheckBox::toggled, field_, &QWidget::setDisabled);
}

CSearchLevelDlg::CSearchLevelDlg(QWidget* owner)
    : NumberDialog({"searchLevel", "Change Search Level",
                    "&Level:", "Show the documents of another level of your search.", kMaxLevel,
                    HelpContext::SearchLevel},
                   {}, owner),
      summary_(Named<QCheckBox>("summary", "Show a &summary of all levels instead"))
{
    AddAlternative(summary_);
}

bool CSearchLevelDlg::WantsSummary() const
{
    return summary_->isChecked();
}

CModifySearchDlg::CModifySearchDlg(QWidget* owner)
    : NumberDialog({"modifySearch", "Modify Search",
                    "&Level:", "Type the number of the level to change,\nor keep Add for a new level.",
                    kMaxLevel, HelpContext::ModifySearch},
                   kAddLevel, owner)
{
}

bool CModifySearchDlg::AddsLevel() const
{
    return EnteredText() == kAddLevel;
}

CGoToPageDlg::CGoToPageDlg(const QString& text, QWidget* owner)
    : NumberDialog({"goToPage", "Go to Page", "&Page:", "Go to a star page of this document.", kMaxPage,
                    HelpContext::GoToPage},
                   text, owner)
{
}

CVarQuivDlg::CVarQuivDlg(int words, QWidget* owner)
    : NumberDialog({"variableQuiv", "Variable QUIV",
                    "&Words:", "Show this many words on each side of your search terms.", kMaximum,
                    HelpContext::VariableQuiv},
                   QString::number(words), owner)
{
}

CPricingDlg::CPricingDlg(const ScreenGrid& grid, QWidget* owner)
    : Dialog("pricingOptions", "Preferred Pricing Options", owner), options_(Named<QListWidget>("options"))
{
    for (int number = 1; number <= grid.Rows(); ++number) {
        const QString line = grid.Line(number).trimmed();
        if (line.startsWith(QString::number(options_->count() + 1)))
            options_->addItem(line);
    }
    options_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    options_->setSizeAdjustPolicy(QListWidget::AdjustToContents);
    options_->setCurrentRow(0);
    connect(options_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Choose how this research is to be charged:"));
    layout->addWidget(options_);
    layout->addWidget(MakeButtons(HelpContext::None, QDialogButtonBox::Ok));
}

int CPricingDlg::exec()
{
    return options_->count() > 0 ? Dialog::exec() : Rejected;
}

int CPricingDlg::ChosenOption() const
{
    return options_->currentRow() + 1;
}

void CPricingDlg::Place()
{
    CenterOnDesktop(*this);
}

} // namespace korva
