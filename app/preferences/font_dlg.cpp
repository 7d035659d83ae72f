#include "app/preferences/font_dlg.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace korva {
namespace {

constexpr int kSizeListWidth = 70;
constexpr int kSampleHeight = 64;

// Qt lists a face once for each foundry that supplies it, as "Face [Foundry]".
QStringList FixedPitchFaces()
{
    QStringList faces;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family))
            faces << family.section(" [", 0, 0);
    }
    faces.removeDuplicates();
    return faces;
}

void AddList(QGridLayout& grid, int column, const QString& text, QListWidget* list)
{
    auto* label = new QLabel(text);
    label->setBuddy(list);
    grid.addWidget(label, 0, column);
    grid.addWidget(list, 1, column);
}

} // namespace

FontDlg::FontDlg(const QFont& font, PointSizes sizes, QWidget* owner)
    : Dialog("font", "Font", owner),
      initial_(font),
      faces_(Named<QListWidget>("faces")),
      sizes_(Named<QListWidget>("sizes")),
      bold_(Named<QCheckBox>("bold", "&Bold")),
      italic_(Named<QCheckBox>("italic", "&Italic"))
{
    const QStringList faces = FixedPitchFaces();
    faces_->addItems(faces);
    faces_->setCurrentRow(static_cast<int>(faces.indexOf(QFontInfo(font).family())));
    for (int size = sizes.smallest; size <= sizes.largest; ++size)
        sizes_->addItem(QString::number(size));
    sizes_->setCurrentRow(std::clamp(qRound(font.pointSizeF()), sizes.smallest, sizes.largest) -
                          sizes.smallest);
    sizes_->setFixedWidth(kSizeListWidth);
    bold_->setChecked(font.bold());
    italic_->setChecked(font.italic());

    auto* sample = Named<QLabel>("sample", "AaBbYyZz 0123");
    sample->setAlignment(Qt::AlignCenter);
    sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sample->setFixedHeight(kSampleHeight);
    auto* group = new QGroupBox("Sample");
    (new QVBoxLayout(group))->addWidget(sample);
    auto* styles = new QHBoxLayout;
    styles->addWidget(bold_);
    styles->addWidget(italic_, 1);

    auto* grid = new QGridLayout(this);
    AddList(*grid, 0, "&Font:", faces_);
    AddList(*grid, 1, "&Size:", sizes_);
    grid->addLayout(styles, 2, 0, 1, 2);
    grid->addWidget(group, 3, 0, 1, 2);
    grid->addWidget(MakeButtons(), 4, 0, 1, 2);

    const auto showSample = [this, sample] { sample->setFont(ChosenFont()); };
    for (const QListWidget* list : {faces_, sizes_})
        connect(list, &QListWidget::currentRowChanged, this, showSample);
    for (const QCheckBox* box : {bold_, italic_})
        connect(box, &QCheckBox::toggled, this, showSample);
    showSample();
    faces_->setFocus();
}

QFont FontDlg::ChosenFont() const
{
    QFont font = initial_;
    if (const QListWidgetItem* face = faces_->currentItem())
        font.setFamilies({face->text()});
    font.setPointSize(sizes_->currentItem()->text().toInt());
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    return font;
}

} // namespace korva
