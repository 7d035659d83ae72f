/*
 * Browses directories with backslash paths and converts them to native ones only to read the disk.
 * A double click, Enter or a choice of drive goes through Browse to ChangeDirectory, which
 * resolves the path against the present directory, refills the subdirectories and path label, and
 * lists the files that match the pattern. The present directory changes only once the target
 * proves readable, so the lists and later relative paths keep a valid base.
 */
#include "app/images/file_browser.h"

#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "platform/desktop/dialog.h"
#include "platform/drives.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

namespace korva {
namespace {

constexpr int kDriveLength = 2;
constexpr QLatin1StringView kEllipsis("...");
constexpr QDir::SortFlags kOrder = QDir::Name | QDir::IgnoreCase;

// Enter opens a directory, and must not go on to press the dialog's OK as well.
class DirectoryList : public QListWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Both Enter keys send the double-click signal, so one connection serves mouse and
        // keyboard.
        if (currentItem() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            emit itemDoubleClicked(currentItem());
        else
            QListWidget::keyPressEvent(event);
    }
};

// Absolute, without "." or "..", and ending in a backslash.
QString Resolve(const QString& base, QString path)
{
    const bool namesDrive = path.indexOf(':') == 1;
    const QString drive = (namesDrive ? path : base).left(kDriveLength).toUpper();
    if (namesDrive)
        path.remove(0, kDriveLength);
    else if (!path.startsWith('\\'))
        path.prepend(base.mid(kDriveLength));

    QStringList names;
    for (const QString& name : path.split('\\', Qt::SkipEmptyParts)) {
        // At the root ".." has no name left to remove and stays there.
        if (name == "..")
            names = names.first(std::max<qsizetype>(0, names.size() - 1));
        else if (name != ".")
            names << name;
    }
    return WithBackslash(drive + '\\' + names.join('\\'));
}

QLabel* LabelFor(QWidget* field, const QString& text)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

} // namespace

// The program directory is set first, so that a relative starting path has a base with a drive.
FileBrowser::FileBrowser(const QString& directory)
    : directory_(WithBackslash(kProgramDirectory)),
      path_(Named<QLabel>("directory")),
      files_(Named<QListWidget>("files")),
      directories_(Named<DirectoryList>("directories")),
      types_(Named<QComboBox>("type")),
      drives_(Named<QComboBox>("drives"))
{
    path_->setTextFormat(Qt::PlainText);
    // The label must not widen the layout to suit a long path; SetPathText cuts the text to the
    // width it gets.
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The item data, such as C:, is what ChangeDirectory looks up and Browse receives.
    for (const QChar letter : AvailableDrives())
        drives_->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), QString("[-%1-]").arg(letter),
                         letter + QString(':'));

    auto* heading = new QHBoxLayout;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(LabelFor(files_, "&Files:"), 0, 0);
    grid->addLayout(heading, 0, 1);
    heading->addWidget(LabelFor(directories_, "&Directory:"));
    heading->addWidget(path_, 1);
    grid->addWidget(files_, 1, 0);
    grid->addWidget(directories_, 1, 1);
    grid->addWidget(LabelFor(types_, "&Type:"), 2, 0);
    grid->addWidget(LabelFor(drives_, "Dri&ves:"), 2, 1);
    grid->addWidget(types_, 3, 0);
    grid->addWidget(drives_, 3, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);

    connect(directories_, &QListWidget::itemDoubleClicked, this,
            [this](const QListWidgetItem* item) { Browse(item->text()); });
    // This signal comes only from the user's choice, so setting the index in ChangeDirectory does
    // not browse again.
    connect(drives_, &QComboBox::activated, this,
            [this](int index) { Browse(drives_->itemData(index).toString()); });

    QString start = directory;
    for (qsizetype levels = directory.count('\\'); !ChangeDirectory(start); start = JoinPath(start, "..")) {
        if (levels-- == 0) {
            ChangeDirectory(kProgramDirectory);
            break;
        }
    }
}

bool FileBrowser::ChangeDirectory(const QString& path)
{
    const QString target = Resolve(directory_, path);
    const QFileInfo info(ToNativePath(target));
    const bool listable = info.isDir() && info.isReadable();
    if (listable)
        directory_ = target;
    // Done on failure too: after the choice of an unreadable drive, the box must return to the
    // drive still in use.
    drives_->setCurrentIndex(drives_->findData(directory_.left(kDriveLength)));
    if (!listable)
        return false;

    QStringList names = QDir(info.filePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, kOrder);
    if (directory_.count('\\') > 1)
        names.prepend("..");
    directories_->clear();
    for (const QString& name : names)
        new QListWidgetItem(
            style()->standardIcon(name == ".." ? QStyle::SP_FileDialogToParent : QStyle::SP_DirIcon), name,
            directories_);
    SetPathText();
    ListFiles();
    return true;
}

void FileBrowser::SetPattern(const QString& pattern)
{
    // As a plain wildcard, "*.*" would miss names without a dot.
    pattern_ = pattern == "*.*" ? "*" : pattern;
    ListFiles();
}

void FileBrowser::resizeEvent(QResizeEvent*)
{
    SetPathText();
}

void FileBrowser::Browse(const QString& path)
{
    // Only browsing by the user sends the signal; direct calls of ChangeDirectory do not.
    if (ChangeDirectory(path))
        emit DirectoryChanged();
    else
        Beep();
}

void FileBrowser::ListFiles()
{
    files_->clear();
    files_->addItems(QDir(ToNativePath(directory_)).entryList({pattern_}, QDir::Files, kOrder));
}

// A path too long for the label shows "..." and as much of its end as fits.
void FileBrowser::SetPathText()
{
    const QString path = NormalizeDirectory(directory_);
    const QFontMetrics metrics = path_->fontMetrics();
    QString shown = path;
    // The first cut swaps three characters for the dots, so C:\Data\Images becomes ...Data\Images.
    // Each further step drops one more from the left, and at least one character remains.
    for (qsizetype tail = path.size() - kEllipsis.size();
         tail > 0 && metrics.horizontalAdvance(shown) > path_->contentsRect().width(); --tail)
        shown = kEllipsis + path.right(tail);
    path_->setText(shown);
    // Tooltips detect rich text by themselves, so the path is escaped; the label was set to plain
    // text.
    path_->setToolTip(path.toHtmlEscaped());
}

} // namespace korva
