#include "app/output/korform_dlg.h"

#include "app/output/download_targets.h"
#include "app/output/file_exists_dlg.h"
#include "app/output/korform_config_dlg.h"
#include "app/support/messages.h"
#include "app/support/path_names.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace korva {

CKorformDlg::CKorformDlg(QWidget* owner) : Dialog("korform", "KORFORM", owner), controls_(new QWidget)
{
    auto* grid = new QGridLayout(controls_);
    grid->setContentsMargins({});
    input_ =
        AddPathField(*grid, "input", "&Input File:", "&Browse...",
                     {.title = LoadText(Text::KorformInputSelection),
                      .filters = {"KORVA-VELMO Documents (*.dsk)", "Text files (*.txt)", "All files (*.*)"}});
    output_ = AddPathField(*grid, "output", "&Output File:", "B&rowse...", KorformOutputChoice());

    auto* buttons = new QHBoxLayout;
    grid->addLayout(buttons, grid->rowCount(), 0, 1, grid->columnCount());
    buttons->addWidget(MakeKorformSettingsButton());
    buttons->addWidget(MakeButtons(HelpContext::Korform));
    (new QVBoxLayout(this))->addWidget(controls_);

    const QString directory = ReadDownloadDirectory(owner);
    input_.edit->setText(directory);
    output_.edit->setText(directory);
    // Once it is shown, because showing selects the text and the user means to add to it.
    QMetaObject::invokeMethod(
        this, [this] { input_.SetFocus(); }, Qt::QueuedConnection);
}

void CKorformDlg::accept()
{
    const QString input = input_.edit->text();
    if (!FileExists(input)) {
        input_.SetFocus();
        return ShowMessage(Text::KorformInputMissing, this);
    }
    QString output = output_.edit->text();
    const auto existing = SettleOutput(output);
    if (!existing)
        return output_.SetFocus();

    controls_->setEnabled(false);
    RunKorform(input, output, *existing, this, LoadKorformOptions());
    Dialog::accept();
}

void CKorformDlg::reject()
{
    if (controls_->isEnabled())
        Dialog::reject();
}

std::optional<ExistingOutput> CKorformDlg::SettleOutput(QString& output)
{
    if (!SettleKorformOutput(input_.edit->text(), output, this))
        return std::nullopt;
    const FileExistsChoice choice = FileExists(output)
                                        ? RunFileExistsDlg(output, Text::KorformOutputExists, this)
                                        : FileExistsChoice::Append;
    if (choice == FileExistsChoice::Replace)
        return ExistingOutput::Replace;
    return choice == FileExistsChoice::Append ? std::optional(ExistingOutput::Append) : std::nullopt;
}

} // namespace korva
