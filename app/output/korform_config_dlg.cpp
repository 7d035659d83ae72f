#include "app/output/korform_config_dlg.h"

#include "app/output/korform_options.h"
#include "app/support/messages.h"
#include "app/support/options_off.h"
#include "platform/desktop/dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace korva {
namespace {

constexpr int kLengthEditColumns = 7;

template <typename Value>
struct Choice {
    const char* name;
    const char* label;
    const char* optionsOffName;
    Value value;
};

constexpr Choice<bool KorformOptions::*> kSwitches[] = {
    {"stripPageNumbers", "Strip Page &Numbers", "IDC_KORFORM_PAGE_NUM", &KorformOptions::StripPgNos},
    {"stripLevels", "Strip Le&vel Information", "IDC_KORFORM_LEVEL", &KorformOptions::StripLevInfo},
    {"stripLeaders", "Strip &Leaders", "IDC_KORFORM_LEADERS", &KorformOptions::StripLeaders},
    {"attachId", "&Attach Document ID", "IDC_KORFORM_ATTACH", &KorformOptions::AttachDocID},
};

constexpr Choice<KorformLayout> kLayouts[] = {
    {"autoWrap", "Auto line &wrapping by word processor", "IDC_KORFORM_AUTO", KorformLayout::AutoWrap},
    {"maintain", "&Maintain KORVA-VELMO format", "IDC_KORFORM_KV_FORMAT", KorformLayout::MaintFmt},
    {"fixed", "Fi&xed line format =", "IDC_KORFORM_FIXED", KorformLayout::FixedLL},
};

class CKorformConfigDlg : public Dialog {
public:
    explicit CKorformConfigDlg(QWidget* owner) : Dialog("korformConfig", "Korform Configuration", owner)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(MakeSwitches());
        layout->addWidget(MakeLayouts());
        layout->addWidget(MakeButtons(HelpContext::KorformSettings));
    }

    void Run()
    {
        if (options_.status != Text::None)
            ShowMessage(options_.status, this);
        if (options_.status == Text::None || options_.status == Text::KorformIniMissing)
            exec();
    }

    void accept() override
    {
        options_.lineLen = length_->text().isEmpty() ? KorformOptions().lineLen : length_->text().toShort();
        if (const Text failure = SaveKorformOptions(options_); failure != Text::None)
            return ShowMessage(failure, this);
        Dialog::accept();
    }

private:
    QWidget* MakeSwitches()
    {
        auto* group = new QGroupBox("&Options");
        auto* layout = new QVBoxLayout(group);
        for (const auto& choice : kSwitches) {
            auto* box = Named<QCheckBox>(choice.name, choice.label);
            box->setChecked(options_.*choice.value);
            connect(box, &QCheckBox::toggled, this,
                    [this, &choice](bool on) { options_.*choice.value = on; });
            off_.Apply({{choice.optionsOffName, {box}}});
            layout->addWidget(box);
        }
        return group;
    }

    QWidget* MakeLayouts()
    {
        length_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), this));
        length_->setFixedWidth(kLengthEditColumns * fontMetrics().averageCharWidth());
        off_.Apply({{"IDC_KORFORM_FIXED_LEN", {length_}}});

        auto* group = new QGroupBox("&Format");
        auto* grid = new QGridLayout(group);
        for (int row = 0; const auto& choice : kLayouts) {
            auto* radio = Named<QRadioButton>(choice.name, choice.label);
            radio->setChecked(options_.format == choice.value);
            connect(radio, &QRadioButton::clicked, this, [this, &choice] { ChooseLayout(choice.value); });
            off_.Apply({{choice.optionsOffName, {radio}}});
            grid->addWidget(radio, row++, 0, 1, choice.value == KorformLayout::FixedLL ? 1 : 2);
        }
        grid->addWidget(length_, grid->rowCount() - 1, 1, Qt::AlignLeft);
        grid->setColumnStretch(1, 1);
        ChooseLayout(options_.format);
        return group;
    }

    void ChooseLayout(KorformLayout format)
    {
        options_.format = format;
        length_->setEnabled(format == KorformLayout::FixedLL);
    }

    const OptionsOff off_{"KorformOpt"};
    KorformOptions options_ = LoadKorformOptions();
    QLineEdit* length_ = Named<QLineEdit>("lineLength", QString::number(options_.lineLen));
};

} // namespace

QPushButton* MakeKorformSettingsButton()
{
    auto* button = Named<QPushButton>("korformSettings", "KORFORM &Settings...");
    QObject::connect(button, &QPushButton::clicked, [button] { CKorformConfigDlg(button->window()).Run(); });
    return button;
}

} // namespace korva
