#include "app/output/download_form.h"

#include "app/output/korform_config_dlg.h"
#include "app/output/korform_run.h"
#include "app/support/options_off.h"
#include "app/support/path_prompts.h"
#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"
#include "platform/environment.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korva {
namespace {

constexpr char kInfoSection[] = "Download Info";
constexpr char kPreviousFileKey[] = "PreviousFile";

} // namespace

DownloadForm::DownloadForm()
    : toFile_(Named<QCheckBox>("toFile", "&File")),
      toPrinter_(Named<QCheckBox>("toPrinter", "&Printer")),
      useKorform_(Named<QCheckBox>("useKorform", "Use &KORFORM to Format File")),
      selectPrinter_(Named<QPushButton>("selectPrinter", "Select P&rinter...")),
      korformSettings_(MakeKorformSettingsButton())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(MakeTargets());
    layout->addWidget(MakeKorform());

    connect(toFile_, &QCheckBox::toggled, this, &DownloadForm::ApplyRules);
    connect(useKorform_, &QCheckBox::toggled, this, &DownloadForm::ApplyRules);
    connect(selectPrinter_, &QPushButton::clicked, this, [this] { CSelectPrinterDlg(window()).DoModal(); });
    ApplyOptionsOff();
}

void DownloadForm::ShowDefaults()
{
    const Profile ini = DownloadIni();
    directory_ = ReadDownloadDirectory(window());
    QString file = directory_;
    if (!ini.Flag(kInfoSection, "DefaultToUspPath", true)) {
        file = ini.String(kInfoSection, kPreviousFileKey, {}, kMaxPathLength);
        CheckEnvironmentPath(file, window());
    }
    ShowChoices({.toFile = ini.Flag(kInfoSection, "DnldToFile"),
                 .toPrinter = ini.Flag(kInfoSection, "SendToPrinter"),
                 .useKorform = ini.Flag(kInfoSection, "Korform"),
                 .file = file,
                 .korformOutput = directory_});
    if (toFile_->isChecked())
        file_.SetFocus();
}

void DownloadForm::ShowChoices(const DownloadChoices& choices)
{
    toFile_->setChecked(choices.toFile);
    toPrinter_->setChecked(choices.toPrinter);
    useKorform_->setChecked(choices.useKorform);
    file_.edit->setText(choices.file);
    korformOutput_.edit->setText(choices.korformOutput);
    ApplyRules();
}

DownloadChoices DownloadForm::Choices() const
{
    return {toFile_->isChecked(), toPrinter_->isChecked(), useKorform_->isChecked(), PathIn(file_),
            PathIn(korformOutput_)};
}

void DownloadForm::RememberFile() const
{
    DownloadIni().Write(kInfoSection, kPreviousFileKey, file_.edit->text());
}

void DownloadForm::SetFocusOn(DownloadTargets::Target target)
{
    if (target == DownloadTargets::Target::Printer)
        toPrinter_->setFocus();
    else
        (target == DownloadTargets::Target::File ? file_ : korformOutput_).SetFocus();
}

QWidget* DownloadForm::MakeTargets()
{
    auto* group = new QGroupBox("Send To:");
    auto* grid = new QGridLayout(group);
    auto* row = new QHBoxLayout;
    grid->addLayout(row, 0, 0, 1, 3);
    row->addWidget(toFile_);
    row->addWidget(toPrinter_, 1);
    row->addWidget(selectPrinter_);
    file_ = AddPathField(*grid, "file", "&Name:", "&Browse...",
                         {.title = LoadText(Text::DownloadFileSelection),
                          .filters = {"KORVA-VELMO Documents (*.dsk)", "Text files (*.txt)",
                                      "Data files (*.dat)", "All files (*.*)"},
                          .mode = FileChoice::Mode::ExistingOrNew});
    return group;
}

QWidget* DownloadForm::MakeKorform()
{
    auto* group = new QGroupBox("KORFORM");
    auto* grid = new QGridLayout(group);
    auto* row = new QHBoxLayout;
    grid->addLayout(row, 0, 0, 1, 3);
    row->addWidget(useKorform_, 1);
    row->addWidget(korformSettings_);
    korformOutput_ =
        AddPathField(*grid, "korformOutput", "KORFORM &Output:", "Bro&wse...", KorformOutputChoice());
    return group;
}

void DownloadForm::ApplyRules()
{
    file_.SetEnabled(toFile_->isChecked());
    useKorform_->setEnabled(toFile_->isChecked());
    useKorform_->setChecked(toFile_->isChecked() && useKorform_->isChecked());
    korformSettings_->setEnabled(useKorform_->isChecked());
    korformOutput_.SetEnabled(useKorform_->isChecked());
}

void DownloadForm::ApplyOptionsOff()
{
    OptionsOff("DNLDPRT").Apply({
        {"DNLD_FILEPATH_EDIT", {file_.edit, file_.label}},
        {"IDE_KORFORM_OUTPUT", {korformOutput_.edit, korformOutput_.label}},
        {"DNLD_KORFORM_CHK", {useKorform_}},
        {"DNLD_LOCALPRNT_CHK", {toPrinter_}},
        {"DNLD_FILE_CHK", {toFile_}},
        {"DNLD_KORFORM_BTN", {korformSettings_}},
        {"DNLD_SETUP_PRINTER", {selectPrinter_}},
        {"DNLD_BROWSE_BTN", {file_.browse}},
        {"IDB_OUTPUT_BROWSE", {korformOutput_.browse}},
    });
}

QString DownloadForm::PathIn(const PathField& field) const
{
    const QString text = field.edit->text();
    if (CheckFileNamePart(text) != PathFault::None)
        return text;
    // A directory without a drive is on the current one, which is C:.
    return (directory_.startsWith('\\') ? "C:" : "") + directory_ + text;
}

} // namespace korva
