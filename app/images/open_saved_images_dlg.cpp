/*
 * Lets the user pick image files from a list or by typing, and hands the full paths on through
 * FilesChosen. A selection fills or empties the name field and typing clears the selection, so
 * accept() can tell from the selection alone which of the two counts. A new type or directory goes
 * through ListChosenType, which resets both the browser's pattern and the field.
 */
#include "app/images/open_saved_images_dlg.h"

#include "app/images/file_browser.h"
#include "app/images/image_preferences.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace korva {
namespace {

// The second of each pair is stored as the item's data, from which ListChosenType makes the
// pattern: "TIF" gives "*.TIF", and "*" gives "*.*".
constexpr std::pair<const char*, const char*> kOpenTypes[] = {
    {"TIFF", "TIF"},
    {"All Files (*.*)", "*"},
    {"BMP - Bitmap", "BMP"},
    {"PCX", "PCX"},
    {"WPG - WordPerfect", "WPG"},
    {"WMF - Metafile", "WMF"},
    {"DCX", "DCX"},
    {"PCT - Picture", "PCT"},
    {"CALS - G4 Fax", "CAL"},
    {"XBM - Xbitmap", "XBM"},
    {"XPM - Pixmap", "XPM"},
    {"XWD", "XWD"},
    {"RAS - Sun Raster", "RAS"},
    {"PSD - Photoshop", "PSD"},
    {"JPG - JPEG", "JPG"},
};

} // namespace

COpenSavedImagesDlg::COpenSavedImagesDlg()
    : Dialog("openSavedImages", "Open Saved Images", MainWindow()),
      name_(Named<QLineEdit>("name")),
      browser_(new FileBrowser(Paths().imagesDirectory))
{
    QListWidget* files = &browser_->Files();
    files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LoadTypeNames();
    // Called directly because the connections follow only below, so the index set by LoadTypeNames
    // has listed nothing yet.
    ListChosenType();
    connect(files, &QListWidget::itemSelectionChanged, this, &COpenSavedImagesDlg::OnSelectionChanged);
    connect(files, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(&browser_->Types(), &QComboBox::currentIndexChanged, this, &COpenSavedImagesDlg::ListChosenType);
    connect(browser_, &FileBrowser::DirectoryChanged, this, &COpenSavedImagesDlg::ListChosenType);
    // What is typed counts only while nothing is selected.
    connect(name_, &QLineEdit::textEdited, files, [files] {
        // Unblocked, clearSelection would run OnSelectionChanged, which would empty the field
        // under the user's typing. The other way round needs no blocking, because setText does not
        // raise textEdited.
        const QSignalBlocker keepingText(files);
        files->clearSelection();
    });

    QDialogButtonBox* buttons = MakeButtons(HelpContext::OpenSavedImages);
    buttons->setOrientation(Qt::Vertical);
    const auto add = [buttons](const char* name, const char* text, auto* receiver, auto action) {
        auto* button = Named<QPushButton>(name, text);
        buttons->addButton(button, QDialogButtonBox::ActionRole);
        connect(button, &QPushButton::clicked, receiver, action);
    };
    add("selectAll", "&Select All", files, &QListWidget::selectAll);
    add("clearAll", "C&lear All", files, &QListWidget::clearSelection);
    add("closeAll", "&Close All", this, &COpenSavedImagesDlg::CloseRequested);

    auto* label = new QLabel("File &Name:");
    label->setBuddy(name_);
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(browser_, 1, 0, 1, 2);
    grid->addWidget(buttons, 0, 2, 2, 1);
}

// The base class's accept is not called, so the dialog stays open for another choice.
void COpenSavedImagesDlg::accept()
{
    QStringList paths = SelectedNames();
    for (QString& path : paths)
        path.prepend(browser_->Directory());
    if (paths.isEmpty())
        OpenTypedName();
    else
        emit FilesChosen(paths);
}

void COpenSavedImagesDlg::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    // A spontaneous show comes from the window system, as when the window is restored from an
    // icon. The list and the typed text then stay as they are.
    if (event->spontaneous())
        return;
    // Images may have been saved since it was last shown.
    browser_->ChangeDirectory(".");
    // Also puts the chosen type's pattern back if OpenTypedName had left a typed one in the
    // browser.
    ListChosenType();
    name_->setFocus();
    name_->selectAll();
}

void COpenSavedImagesDlg::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the window open, so what becomes of it is up to the receiver
    // of CloseRequested.
    event->ignore();
    emit CloseRequested();
}

void COpenSavedImagesDlg::LoadTypeNames()
{
    QComboBox& types = browser_->Types();
    for (const auto& [name, extension] : kOpenTypes)
        types.addItem(name, extension);
    // findData matches exactly, so the preference's extension has to be spelled as in kOpenTypes.
    types.setCurrentIndex(types.findData(ImagePrefs().DefaultSaveFormat().extension));
}

void COpenSavedImagesDlg::ListChosenType()
{
    const QString pattern = "*." + browser_->Types().currentData().toString();
    browser_->SetPattern(pattern);
    name_->setText(pattern);
}

void COpenSavedImagesDlg::OnSelectionChanged()
{
    const QList<QListWidgetItem*> selected = browser_->Files().selectedItems();
    name_->setText(selected.size() == 1 ? selected.first()->text() : QString());
}

// Going by rows yields the names in list order, which selectedItems() does not promise.
QStringList COpenSavedImagesDlg::SelectedNames() const
{
    QStringList names;
    for (int row = 0; row < browser_->Files().count(); ++row) {
        if (const QListWidgetItem* item = browser_->Files().item(row); item->isSelected())
            names << item->text();
    }
    return names;
}

void COpenSavedImagesDlg::OpenTypedName()
{
    const QString typed = TrimBlanks(name_->text());
    if (browser_->ChangeDirectory(typed))
        return ListChosenType();
    const QString name = GetFileNamePart(typed);
    if (!browser_->ChangeDirectory(typed.chopped(name.size())))
        return;
    // Has to follow the change of directory, because DirectoryChanged runs ListChosenType, which
    // would overwrite the typed name.
    browser_->SetPattern(name);
    name_->setText(name);
    const bool isPattern = name.contains('*') || name.contains('?');
    if (const QString path = browser_->Directory() + name; !isPattern && ReadAccess(path) == Access::Granted)
        emit FilesChosen({path});
}

} // namespace korva
