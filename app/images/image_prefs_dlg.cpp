/*
 * Shows the stored image preferences as radio buttons, check boxes and a format list, and writes
 * them back on OK. The constructor builds the groups, reads the settings afresh and sets the
 * controls from them. accept() works on a copy, has a large format confirmed first and only then
 * stores the result.
 */
#include "app/images/image_prefs_dlg.h"

#include "app/images/image_preferences.h"
#include "app/support/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace korva {
namespace {

// Qt makes radio buttons under one parent exclusive, so the box that receives them also decides
// which ones rule each other out. Adding them to its layout makes the box their parent.
QGroupBox* MakeGroup(const QString& title, std::initializer_list<QWidget*> members)
{
    auto* group = new QGroupBox(title);
    auto* column = new QVBoxLayout(group);
    for (QWidget* member : members)
        column->addWidget(member);
    column->addStretch();
    return group;
}

} // namespace

CImagePrefsDlg::CImagePrefsDlg(bool viewingSavedImages, QWidget* owner)
    : Dialog("imagePreferences", "Image Preferences", owner),
      singleWindow_(Named<QRadioButton>("singleWindow", "&Single Window")),
      automatic_(Named<QRadioButton>("automatic", "&Automatic")),
      prompt_(Named<QRadioButton>("prompt", "Promp&t me to Save")),
      retrievalSound_(Named<QCheckBox>("retrievalSound", "When Image &Retrieval Done")),
      printingSound_(Named<QCheckBox>("printingSound", "When Image &Printing Done")),
      format_(Named<QComboBox>("format"))
{
    QAbstractButton* multiple = Named<QRadioButton>("multipleWindows", "&Multiple Windows, One per Image");
    QAbstractButton* onRequest = Named<QRadioButton>("onRequest", "&Only When I Say So");
    QGroupBox* saving = MakeGroup("Save Images", {automatic_, prompt_, onRequest});
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeGroup("Number of Image Windows", {singleWindow_, multiple}), 0, 0);
    grid->addWidget(saving, 0, 1);
    grid->addWidget(MakeGroup("Sound", {retrievalSound_, printingSound_}), 1, 0);
    grid->addWidget(MakeGroup("Default Image Save Type", {format_}), 1, 1);
    grid->addWidget(MakeButtons(HelpContext::ImagePreferences), 2, 0, 1, 2);

    ReadImagePreferences();
    // Three buttons stand for two flags: AutoSave wins when both are set, and the third button is
    // checked when neither is.
    const ImagePreferences& preferences = ImagePrefs();
    (preferences.SingleImgMode ? singleWindow_ : multiple)->setChecked(true);
    (preferences.AutoSave ? automatic_ : preferences.PromptSave ? prompt_ : onRequest)->setChecked(true);
    retrievalSound_->setChecked(preferences.SoundRetrDone);
    printingSound_->setChecked(preferences.SoundPrtDone);
    format_->addItems(FormatNames());
    format_->setCurrentIndex(preferences.DefaultFormat);
    // Greyed controls keep their checked state, so accept() stores these choices as they were.
    saving->setDisabled(viewingSavedImages);
    retrievalSound_->setDisabled(viewingSavedImages);
}

void CImagePrefsDlg::accept()
{
    // The copy carries over the two header flags, for which the dialog has no control.
    ImagePreferences preferences = ImagePrefs();
    // The index is used as a position in ImageFormatTable, so FormatNames() has to follow the
    // table's order.
    preferences.DefaultFormat = format_->currentIndex();
    // Any answer but Yes leaves the dialog open with nothing stored.
    if (preferences.DefaultSaveFormat().size == SaveFormat::Size::Large &&
        AppMessageBoxById(this, Text::ConfirmLargeFormat, Text::None, BoxButtons::YesNo) != Answer::Yes)
        return format_->showPopup();

    preferences.SingleImgMode = singleWindow_->isChecked();
    preferences.AutoSave = automatic_->isChecked();
    preferences.PromptSave = prompt_->isChecked();
    preferences.SoundRetrDone = retrievalSound_->isChecked();
    preferences.SoundPrtDone = printingSound_->isChecked();
    WriteImagePreferences(preferences);
    Dialog::accept();
}

} // namespace korva
