/*
 * Shows a list of planned files and edits a private copy of it, which the caller reads back
 * through Entries. Row n of the list widget stands for entry n, and the code relies on that order
 * throughout. Change collects the selected rows, runs the properties dialog on them, tries the
 * answer on a copy and takes it over when no path clashes with another entry or an existing file.
 */
#include "app/images/save_images_as_dlg.h"

#include "app/images/image_file_props_dlg.h"
#include "app/images/image_manager.h"
#include "app/images/save_images_dlg.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "platform/desktop/placement.h"
#include "platform/drives.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace korva {
namespace {

enum Column { kName, kType, kDirectory };

constexpr int kWidthInCharacters = 80;
// Its words stand over the columns, as in a listing.
constexpr char kHeading[] = "&Name                  Type     Directory";

// Where the column begins under the heading, in pixels of the font.
int ColumnStart(Column column, const QFontMetrics& metrics)
{
    // In the order of Column, whose values are the indexes here.
    constexpr const char* kWords[] = {"Name", "Type", "Directory"};
    const QString heading = QString(kHeading).remove('&');
    // Measures the text to the left of the word, so kName gives 0. The ampersand marks the
    // shortcut key and is not drawn, so it must not be counted.
    return metrics.horizontalAdvance(heading.left(heading.indexOf(kWords[column])));
}

} // namespace

CSaveImagesAsDlg::CSaveImagesAsDlg(const CImageManager& manager, SaveList entries)
    : Dialog("saveImagesAs", "Save Images As...", MainWindow()),
      manager_(manager),
      entries_(std::move(entries)),
      list_(Named<QTreeWidget>("files"))
{
    const QFont listing = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics metrics(listing);
    list_->setFont(listing);
    list_->setColumnCount(3);
    list_->setHeaderHidden(true);
    list_->setColumnWidth(kName, ColumnStart(kType, metrics) - ColumnStart(kName, metrics));
    list_->setColumnWidth(kType, ColumnStart(kDirectory, metrics) - ColumnStart(kType, metrics));
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setMinimumWidth(metrics.horizontalAdvance(QString(kWidthInCharacters, ' ')));
    // Makes an empty line for each entry, owned by the list. ShowEntries fills the lines and
    // expects them to be there.
    for (qsizetype row = 0; row < entries_.size(); ++row)
        new QTreeWidgetItem(list_);
    ShowEntries();

    QDialogButtonBox* buttons = MakeButtons(HelpContext::SaveImages);
    auto* selectAll = Named<QPushButton>("selectAll", "Select &All");
    auto* change = Named<QPushButton>("change", "&Change...");
    buttons->addButton(selectAll, QDialogButtonBox::ActionRole);
    buttons->addButton(change, QDialogButtonBox::ActionRole);
    // Nothing is selected yet; from here on the selection handler below decides.
    change->setEnabled(false);
    connect(selectAll, &QPushButton::clicked, list_, &QTreeWidget::selectAll);
    connect(change, &QPushButton::clicked, this, &CSaveImagesAsDlg::Change);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &CSaveImagesAsDlg::Change);
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this, change] { change->setEnabled(!SelectedRows().isEmpty()); });

    auto* heading = new QLabel(kHeading);
    heading->setFont(listing);
    heading->setBuddy(list_);
    // In line with the text of the lines, which stands a little in from the list's frame.
    heading->setIndent(list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list_);
    layout->addWidget(new QLabel("For another name, type or directory, select the lines and choose Change."));
    layout->addWidget(buttons);
}

void CSaveImagesAsDlg::ShowEntries()
{
    for (int row = 0; const SaveListEntry& entry : entries_) {
        QTreeWidgetItem* line = list_->topLevelItem(row++);
        line->setText(kName, entry.name);
        line->setText(kType, entry.SavedFormat().extension);
        line->setText(kDirectory, entry.directory);
    }
}

QList<int> CSaveImagesAsDlg::SelectedRows() const
{
    QList<int> rows;
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        if (list_->topLevelItem(row)->isSelected())
            rows << row;
    }
    return rows;
}

void CSaveImagesAsDlg::Change()
{
    // Also reached by a double click, so the selection is checked here and not left to the
    // button's state.
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
        return;
    // Several images cannot share one name, so the base name is offered and the image number is
    // put after whatever the user picks. With "image", images 2 and 5 become image002 and
    // image005.
    const bool several = rows.size() > 1;
    SaveListEntry first = entries_[rows.first()];
    if (several)
        first.name = kImageBaseName;

    CImageFilePropsDlg properties(first, several, this);
    while (properties.exec() == QDialog::Accepted) {
        // Worked out on a copy, so that entries_ stays as it was after a clash or a cancel.
        SaveList changed = entries_;
        for (const int row : rows) {
            changed[row] = properties.Chosen();
            // The line above replaced the whole entry. The number says which image it is and has
            // to be put back before it is used for the name.
            changed[row].number = entries_[row].number;
            if (several)
                changed[row].name = NumberedName(changed[row].name, changed[row].number);
        }
        // Tested after the last row has been changed, so that the selected entries are compared by
        // their new paths and not by a mixture of old and new.
        const auto taken = std::ranges::find_if(rows, [&](int row) { return IsTaken(changed, row); });
        if (taken == rows.end()) {
            entries_ = changed;
            return ShowEntries();
        }
        // On a clash the loop runs the same dialog object again, until the paths are free or the
        // user cancels.
        Beep();
        ShowMessageWithText(Text::ImageExists, changed[*taken].Path(), this);
    }
}

// An image may be saved over its own file, and over no other.
bool CSaveImagesAsDlg::IsTaken(const SaveList& entries, int row) const
{
    const SaveListEntry& entry = entries[row];
    const auto rival = [&](const SaveListEntry& other) {
        // Entries are told apart by number, so an entry is not its own rival.
        return other.number != entry.number && IsSameFile(other.Path(), entry.Path());
    };
    // A path that is free within the list may still exist on disk. It then counts as taken unless
    // the manager finds this same image under it.
    return std::ranges::any_of(entries, rival) ||
           (PathExists(entry.Path()) &&
            manager_.FindImgByPath(entry.Path()) != manager_.GetImgWnd(entry.number));
}

} // namespace korva
