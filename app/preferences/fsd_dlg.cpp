#include "app/preferences/fsd_dlg.h"

#include "app/preferences/labelled_row.h"
#include "app/support/fonts.h"
#include "app/support/messages.h"
#include "app/support/options_off.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace korva {
namespace {

constexpr PointSizes kScreenSizes{6, 48};
constexpr PointSizes kPrintSizes{6, 12};
constexpr int kHeaviestRegularWeight = 500;
constexpr int kDescriptionCharacters = 34;

struct ToolbarChoice {
    CommandButtons kind;
    const char* name;
    const char* text;
};

constexpr ToolbarChoice kToolbarChoices[] = {{CommandButtons::Pictures, "pictureButtons", "&Picture"},
                                             {CommandButtons::Text, "textButtons", "&Text"},
                                             {CommandButtons::None, "noButtons", "&None"}};

QString Describe(const FontSetting& font)
{
    return font.face + (font.weight > kHeaviestRegularWeight ? ", bold" : "") +
           (font.italic ? ", italic" : "");
}

// A number outside the list selects nothing.
void FillWithColors(QComboBox& list, int selected)
{
    for (const NamedColor& color : kColors)
        list.addItem(color.name);
    list.setCurrentIndex(selected);
}

void Paint(QLabel& preview, const QComboBox& fill, const QComboBox& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, ColorIndexToRGB(fill.currentIndex()));
    palette.setColor(QPalette::WindowText, ColorIndexToRGB(text.currentIndex()));
    preview.setPalette(palette);
}

} // namespace

fsdDlg::fsdDlg(QWidget* owner)
    : Dialog("displayPreferences", "Display Preferences", owner),
      screenFont_{Settings().display.screenFont, kScreenSizes, Named<QLabel>("screenFont")},
      printFont_{Settings().display.printFont, kPrintSizes, Named<QLabel>("printFont")},
      background_(Named<QComboBox>("background")),
      normalText_(Named<QComboBox>("normalText")),
      boldText_(Named<QComboBox>("boldText")),
      normalPreview_(Named<QLabel>("normalPreview", "Normal Text")),
      boldPreview_(Named<QLabel>("boldPreview", "Bold Text")),
      toolbar_(new QButtonGroup(this)),
      statusBar_(Named<QCheckBox>("statusBar", "St&atus Bar")),
      infoBar_(Named<QCheckBox>("infoBar", "&Info Bar")),
      connectors_(Named<QCheckBox>("searchConnectors", "Search &Connectors"))
{
    const OptionsOff off("FSD");
    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeFonts(off), 0, 0, 1, 2);
    grid->addWidget(MakeColors(off), 1, 0, 1, 2);
    grid->addWidget(MakeToolbar(), 2, 0);
    grid->addWidget(MakeBars(off), 2, 1);
    grid->addWidget(MakeButtons(HelpContext::DisplayPreferences), 3, 0, 1, 2);
}

void fsdDlg::accept()
{
    const int background = background_->currentIndex();
    if (background == normalText_->currentIndex() || background == boldText_->currentIndex())
        return ShowMessage(Text::SameColors, this);
    if (!Save())
        return ShowMessageWithText(Text::SettingsNotSaved, DisplayIni().Path(), this);
    Settings().display = ReadDisplaySettings();
    Dialog::accept();
}

QWidget* fsdDlg::MakeFonts(const OptionsOff& off)
{
    auto* group = new QGroupBox("Fonts");
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    const auto add = [&](const char* option, const QString& text, FontField& field) {
        auto* change = Named<QPushButton>(field.description->objectName() + "Change", "Change...");
        change->setAutoDefault(false);
        connect(change, &QPushButton::clicked, this, [this, &field] { ChangeFont(field); });
        field.description->setTextFormat(Qt::PlainText);
        field.description->setText(Describe(field.font));
        field.description->setMinimumWidth(kDescriptionCharacters * fontMetrics().averageCharWidth());
        QLabel* label = AddLabelledRow(*grid, text, field.description);
        label->setBuddy(change);
        grid->addWidget(change, grid->rowCount() - 1, 2);
        off.Apply({{option, {label, change}}});
    };
    add("FSD_SETUP_SCREEN_FONT", "&Screen Font:", screenFont_);
    add("FSD_SETUP_PRINT_FONT", "Printer &Font:", printFont_);
    return group;
}

QWidget* fsdDlg::MakeColors(const OptionsOff& off)
{
    auto* group = new QGroupBox("Colors");
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(2, 1);
    const auto add = [&](const char* option, const QString& text, QComboBox* list, int color,
                         QLabel* preview) {
        FillWithColors(*list, color);
        connect(list, &QComboBox::currentIndexChanged, this, &fsdDlg::ShowPreview);
        off.Apply({{option, {AddLabelledRow(*grid, text, list), list}}});
        if (!preview)
            return;
        preview->setAlignment(Qt::AlignCenter);
        preview->setFrameShape(QFrame::StyledPanel);
        preview->setAutoFillBackground(true);
        grid->addWidget(preview, grid->rowCount() - 1, 2);
    };
    const DisplaySettings stored = ReadDisplaySettings();
    add("FSD_BKGNDCLR_CB", "&Background :", background_, stored.backgroundColor, nullptr);
    add("FSD_NORMCLR_CB", "Normal Te&xt:", normalText_, stored.normalTextColor, normalPreview_);
    add("FSD_BOLDCLR_CB", "Bol&d Text:", boldText_, stored.boldTextColor, boldPreview_);
    ShowPreview();
    return group;
}

QWidget* fsdDlg::MakeToolbar()
{
    auto* group = new QGroupBox("Toolbar");
    auto* layout = new QVBoxLayout(group);
    for (const ToolbarChoice& choice : kToolbarChoices) {
        auto* button = Named<QRadioButton>(choice.name, choice.text);
        toolbar_->addButton(button, static_cast<int>(choice.kind));
        layout->addWidget(button);
    }
    QAbstractButton* chosen = toolbar_->button(static_cast<int>(Settings().display.commandButtons));
    (chosen ? chosen : toolbar_->button(static_cast<int>(CommandButtons::None)))->setChecked(true);
    return group;
}

QWidget* fsdDlg::MakeBars(const OptionsOff& off)
{
    auto* group = new QGroupBox("Show");
    auto* layout = new QVBoxLayout(group);
    const auto add = [&](const char* option, QCheckBox* box, bool shown) {
        box->setChecked(shown);
        layout->addWidget(box);
        off.Apply({{option, {box}}});
    };
    add("FSD_STSBAR_RB", statusBar_, Settings().display.statusBar);
    add("FSD_INFOBAR_RB", infoBar_, Settings().display.infoBar);
    add("FSD_SRCHCON_RB", connectors_, Settings().display.searchConnectors);
    return group;
}

void fsdDlg::ChangeFont(FontField& field)
{
    FontDlg dialog(ToFont(field.font), field.sizes, this);
    if (dialog.exec() != Accepted)
        return;
    field.font = ToFontSetting(dialog.ChosenFont());
    field.changed = true;
    field.description->setText(Describe(field.font));
}

void fsdDlg::ShowPreview()
{
    Paint(*normalPreview_, *background_, *normalText_);
    Paint(*boldPreview_, *background_, *boldText_);
}

bool fsdDlg::Save() const
{
    Profile::Entries entries;
    const auto add = [&](const char* key, int value) {
        if (value >= 0)
            entries.emplace_back(key, QString::number(value));
    };
    add("BkgndColor", background_->currentIndex());
    add("NormTxtColor", normalText_->currentIndex());
    add("BoldTxtColor", boldText_->currentIndex());
    add("Status Bar", statusBar_->isChecked());
    add("Info Status Bar", infoBar_->isChecked());
    add("Search Connectors", connectors_->isChecked());
    add("Command Buttons", toolbar_->checkedId());
    return DisplayIni().Write(kDisplaySettings, entries) &&
           (!screenFont_.changed || WriteFontSetting(kScreenFontSection, screenFont_.font)) &&
           (!printFont_.changed || WriteFontSetting(kPrintFontSection, printFont_.font));
}

} // namespace korva
