/*
 * Lets the user change the name, format and directory of one entry in a list of images to save.
 * The dialog works on its own copy of the entry, which accept fills in only after the name has
 * passed its checks. The format chosen in the browser decides both the extension shown and the
 * files listed.
 */
#include "app/images/image_file_props_dlg.h"

#include "app/images/file_browser.h"
#include "app/images/path_case.h"
#include "app/images/save_images_dlg.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace korva {
namespace {

constexpr int kMaxNameLength = 8;
constexpr int kNumberLength = 3;

} // namespace

CImageFilePropsDlg::CImageFilePropsDlg(const SaveListEntry& entry, bool several, QWidget* owner)
    : Dialog("imageFileProperties", "Image File Properties", owner),
      entry_(entry),
      name_(Named<QLineEdit>("name", entry.name)),
      browser_(new FileBrowser(entry.directory))
{
    // With several images, three of the eight characters are left for the number, so the name may
    // have 5.
    name_->setMaxLength(several ? kMaxNameLength - kNumberLength : kMaxNameLength);
    name_->selectAll();
    auto* label = new QLabel("&Name:");
    label->setBuddy(name_);
    auto* ending = Named<QLabel>("extension");

    // The position in the list of types is used directly as an index into ImageFormatTable, so
    // FormatNames must give the names in the table's order.
    const auto showFormat = [this, ending, several](int format) {
        const char* extension = ImageFormatTable[format].extension;
        ending->setText(Format(several ? "nnn.%s" : ".%s", extension));
        browser_->SetPattern(Format("*.%s", extension));
    };
    // The files are there to be looked at; the name comes from the field alone.
    browser_->Files().setSelectionMode(QAbstractItemView::NoSelection);
    browser_->Types().addItems(FormatNames());
    // Set before the signal is connected, so showFormat is called once by hand below to show the
    // first format.
    browser_->Types().setCurrentIndex(entry.format);
    connect(&browser_->Types(), &QComboBox::currentIndexChanged, this, showFormat);
    showFormat(entry.format);

    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(label);
    row->addWidget(name_);
    row->addWidget(ending, 1);
    layout->addWidget(browser_);
    layout->addWidget(MakeButtons(HelpContext::SaveImages));
    name_->setFocus();
}

void CImageFilePropsDlg::accept()
{
    const QString name = TrimBlanks(name_->text());
    // A dot is refused because the extension comes from the format.
    if (name.contains('.') || CheckFileNamePart(name) != PathFault::None) {
        Beep();
        ShowMessage(name.isEmpty() ? Text::ImageNameMissing : Text::ImageNameInvalid, this);
        // The dialog stays open with the entry unchanged, ready for the name to be corrected.
        return name_->setFocus();
    }
    entry_.name = name;
    entry_.format = browser_->Types().currentIndex();
    entry_.directory = LowerCasePath(browser_->Directory());
    Dialog::accept();
}

} // namespace korva
