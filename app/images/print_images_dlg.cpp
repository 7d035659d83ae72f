/*
 * Adds header and size choices to the shared image choice and turns the size controls into one
 * number. The header choices start from the stored preferences and are written back when the
 * dialog is accepted. The size is not stored, so the caller has to ask PrintScale() while the
 * dialog still exists.
 */
#include "app/images/print_images_dlg.h"

#include "app/images/image_preferences.h"
#include "app/images/page_tiling.h"
#include "app/support/select_printer_dlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace korva {
namespace {

// In percent of the image's area. The combo box is filled in this order, so its index serves as
// the index here.
constexpr int kPercentages[] = {25, 50, 75, 100, 125, 150, 200};

} // namespace

CPrintImagesDlg::CPrintImagesDlg(const CImageManager& manager)
    : ImageChoiceDlg("printImages", "Print Images", manager, true),
      showName_(Named<QCheckBox>("showName", "Show Ima&ge Name")),
      showMap_(Named<QCheckBox>("showMap", "Show M&ulti-page Map")),
      fitToPage_(Named<QCheckBox>("fitToPage", "Fit to &Page")),
      percent_(Named<QComboBox>("percent"))
{
    auto* groups = new QHBoxLayout;
    // The cast relies on the base class having installed a box layout by now.
    static_cast<QBoxLayout*>(layout())->addLayout(groups);
    groups->addWidget(MakeHeaderGroup());
    groups->addWidget(MakeSizeGroup());

    QDialogButtonBox* buttons = MakeButtons(HelpContext::PrintImages);
    auto* setUp = Named<QPushButton>("setupPrinter", "Setup Pr&inter...");
    buttons->addButton(setUp, QDialogButtonBox::ActionRole);
    layout()->addWidget(buttons);
    connect(setUp, &QPushButton::clicked, this, [this] { CSelectPrinterDlg(this).DoModal(); });
    connect(this, &QDialog::accepted, this, &CPrintImagesDlg::SaveHeaderChoices);
}

double CPrintImagesDlg::PrintScale() const
{
    // Index 0 stands for 25 percent and gives 0.5. No entry of the table gives 0, so kFitToPage
    // cannot be mistaken for a percentage.
    return fitToPage_->isChecked() ? kFitToPage : PrintScaleOf(kPercentages[percent_->currentIndex()]);
}

QWidget* CPrintImagesDlg::MakeHeaderGroup()
{
    ReadImagePreferences();
    showName_->setChecked(ImagePrefs().HeaderShowImgName);
    showMap_->setChecked(ImagePrefs().HeaderShowMap);
    auto* group = new QGroupBox("Header");
    auto* column = new QVBoxLayout(group);
    column->addWidget(showName_);
    column->addWidget(showMap_);
    return group;
}

QWidget* CPrintImagesDlg::MakeSizeGroup()
{
    for (const int percent : kPercentages)
        percent_->addItem(QString::number(percent));
    // Picks the entry with this text, so 100 has to stay in kPercentages.
    percent_->setCurrentText("100");
    auto* label = new QLabel("% of &original");
    label->setBuddy(percent_);
    connect(fitToPage_, &QCheckBox::toggled, percent_, &QWidget::setDisabled);
    connect(fitToPage_, &QCheckBox::toggled, label, &QWidget::setDisabled);
    // Has to come after the connections, because it is this toggle that disables the percentage
    // and its label at the start.
    fitToPage_->setChecked(true);

    auto* group = new QGroupBox("Print Size");
    auto* grid = new QGridLayout(group);
    grid->addWidget(fitToPage_, 0, 0, 1, 2);
    grid->addWidget(percent_, 1, 0);
    grid->addWidget(label, 1, 1);
    return group;
}

void CPrintImagesDlg::SaveHeaderChoices()
{
    // Starts from a copy of all the preferences, so that those not shown here are written back
    // unchanged.
    ImagePreferences preferences = ImagePrefs();
    preferences.HeaderShowImgName = showName_->isChecked();
    preferences.HeaderShowMap = showMap_->isChecked();
    WriteImagePreferences(preferences);
}

} // namespace korva
