/*
 * Offers four ways of choosing images (the current one, all, those picked from a list, or a range)
 * and turns the choice into image numbers on OK. The radio buttons carry the Mode values as their
 * ids, and Choose keeps the list and the range fields enabled to match. OfferHeldImagesOnly
 * narrows the dialog to the current image and the list, either from the start or when the manager
 * reports that its owner has closed. ReadChoice does the checking, and accept stores its result.
 */
#include "app/images/image_choice_dlg.h"

#include "app/images/image_manager.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"
#include "platform/desktop/placement.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <numeric>

namespace korva {
namespace {

constexpr int kIndent = 20;
constexpr int kMaxDigits = 5;

// Both ends are included: 3 to 5 gives 3, 4, 5. A last number one below the first gives an empty
// list, as for 1 to 0 when the document has no images.
QList<int> NumbersFrom(int first, int last)
{
    QList<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// The record may be null, since the current image need not have one; it then has no mark.
QString SavedMark(const ImageRecord* record)
{
    return record && record->Image().IsSaved() ? LoadText(Text::Saved) : QString();
}

QString ListLine(const ImageRecord& record)
{
    if (record.Manager().IsSavedImagesMode())
        return record.Image().Title();
    // The name up to its first dot, in lower case: IMAGE007.TSC is listed as image007, then a tab
    // and the mark if it is saved.
    return GetFileNamePart(record.Image().GetPath()).section('.', 0, 0).toLower() + '\t' + SavedMark(&record);
}

} // namespace

ImageChoiceDlg::ImageChoiceDlg(const QString& name, const QString& title, const CImageManager& manager,
                               bool fromMenu)
    : Dialog(name, title, MainWindow()),
      manager_(manager),
      current_(manager.GetActiveImg()),
      modes_(new QButtonGroup(this)),
      list_(Named<QListWidget>("images")),
      from_(Named<QLineEdit>("from", "1")),
      to_(Named<QLineEdit>("to", QString::number(manager.ImageCount())))
{
    const bool viewer = manager.IsSavedImagesMode();
    auto* group = new QGroupBox("Images");
    (new QVBoxLayout(this))->addWidget(group);
    auto* column = new QVBoxLayout(group);
    column->addLayout(MakeCurrentRow());
    column->addWidget(
        AddRadio(All, "all", viewer ? LoadText(Text::AllImagesInGroup) : "&All Images for This Document"));
    column->addWidget(AddRadio(Selected, "selected", "&Selected Images on Desktop"));
    column->addLayout(MakeList());
    auto* rangeRow = new QHBoxLayout;
    column->addLayout(rangeRow);
    rangeRow->addWidget(AddRadio(Range, "range", "&Range"));
    rangeRow->addWidget(MakeRange(), 1);

    // idClicked comes from the user's clicks and not from setChecked, so Choose does not set
    // itself off again.
    connect(modes_, &QButtonGroup::idClicked, this, [this](int mode) { Choose(static_cast<Mode>(mode)); });
    connect(&manager, &CImageManager::OwnerClosed, this, &ImageChoiceDlg::OfferHeldImagesOnly);
    // Something must be checked before OfferHeldImagesOnly asks for the choice; until then
    // checkedId is -1, which is no Mode.
    Choose(Current);
    if (!fromMenu || (!viewer && !manager.Session()))
        OfferHeldImagesOnly();
}

void ImageChoiceDlg::accept()
{
    const std::optional<QList<int>> images = ReadChoice();
    // An empty list means that nothing was picked, and no list at all that the range was wrong.
    // Either way the dialog stays open and chosen_ is unchanged.
    if (!images || images->isEmpty())
        return ShowMessage(images ? Text::NoImagesSelected : Text::InvalidImageRange, this);
    chosen_ = *images;
    Dialog::accept();
}

ImageChoiceDlg::Mode ImageChoiceDlg::Choice() const
{
    return static_cast<Mode>(modes_->checkedId());
}

QAbstractButton* ImageChoiceDlg::AddRadio(Mode mode, const QString& name, const QString& text)
{
    auto* radio = Named<QRadioButton>(name, text);
    modes_->addButton(radio, mode);
    return radio;
}

QLayout* ImageChoiceDlg::MakeCurrentRow()
{
    const bool viewer = manager_.IsSavedImagesMode();
    // Image 7 becomes image007. Trimming takes off the two blanks that are left over when there is
    // no mark.
    const QString name = Format("image%03d  %s", current_, SavedMark(manager_.GetImgWnd(current_))).trimmed();
    auto* row = new QHBoxLayout;
    row->addWidget(AddRadio(Current, "current", viewer ? LoadText(Text::CurrentImage) : "&Current Image: "));
    row->addWidget(Named<QLabel>("currentName", viewer ? QString() : name), 1);
    return row;
}

QLayout* ImageChoiceDlg::MakeList()
{
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setTextElideMode(Qt::ElideMiddle);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The image number goes with the item as data, so ReadChoice need not work it out from the
    // text, which may be a title.
    for (const int number : manager_.HeldImages())
        (new QListWidgetItem(ListLine(*manager_.GetImgWnd(number)), list_))->setData(Qt::UserRole, number);

    auto* buttons = new QVBoxLayout;
    const auto add = [&](const char* name, const char* text, void (QListWidget::*action)()) {
        auto* button = Named<QPushButton>(name, text);
        // Otherwise Enter could press one of these buttons instead of the dialog's default one.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        // Connected before the list's own action, and Qt calls slots in that order, so the list is
        // already enabled when its selection changes.
        connect(button, &QPushButton::clicked, this, [this] { Choose(Selected); });
        connect(button, &QPushButton::clicked, list_, action);
    };
    add("selectAll", "Se&lect All", &QListWidget::selectAll);
    add("clearAll", "Cl&ear All", &QListWidget::clearSelection);
    buttons->addStretch();

    auto* row = new QHBoxLayout;
    row->addSpacing(kIndent);
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    return row;
}

// Both fields share one parent widget, which Choose reaches through from_ to enable or disable
// them together with their labels.
QWidget* ImageChoiceDlg::MakeRange()
{
    auto* range = new QWidget;
    auto* row = new QHBoxLayout(range);
    row->setContentsMargins(kIndent, 0, 0, 0);
    for (const auto& [text, edit] : {std::pair{"&From:", from_}, {"&To:", to_}}) {
        auto* label = new QLabel(text);
        label->setBuddy(edit);
        edit->setMaxLength(kMaxDigits);
        // Room for twice the digits allowed: with characters 7 pixels wide on average, 2 * 5 * 7
        // makes 70 pixels.
        edit->setMaximumWidth(2 * kMaxDigits * fontMetrics().averageCharWidth());
        row->addWidget(label);
        row->addWidget(edit);
    }
    row->addStretch();
    return range;
}

void ImageChoiceDlg::Choose(Mode mode)
{
    modes_->button(mode)->setChecked(true);
    list_->setEnabled(mode == Selected);
    from_->parentWidget()->setEnabled(mode == Range);
}

void ImageChoiceDlg::OfferHeldImagesOnly()
{
    fromMenu_ = false;
    // All and Range are about to be disabled, and a disabled button would stay checked, so either
    // one gives way to Current. A selection from the list is still valid and stays.
    if (Choice() != Selected)
        Choose(Current);
    modes_->button(All)->setEnabled(false);
    modes_->button(Range)->setEnabled(false);
    from_->clear();
    to_->clear();
}

// Nothing for a range that the document does not have.
std::optional<QList<int>> ImageChoiceDlg::ReadChoice() const
{
    if (Choice() == Current)
        return QList{current_};
    // The count is asked for now, as it may have changed while the dialog was open.
    if (Choice() == All)
        return NumbersFrom(1, manager_.ImageCount());
    if (Choice() == Range) {
        const int first = LeadingNumber(from_->text());
        const int last = LeadingNumber(to_->text());
        // With 12 images, 3 to 5 passes, while 0 to 4, 5 to 3 and 10 to 13 are refused.
        if (first < 1 || last < first || last > manager_.ImageCount())
            return std::nullopt;
        return NumbersFrom(first, last);
    }
    // Only Selected is left here. With no rows picked the list is empty, which accept reports
    // differently from a bad range.
    QList<int> numbers;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected())
            numbers << list_->item(row)->data(Qt::UserRole).toInt();
    }
    return numbers;
}

} // namespace korva
