#include "app/output/download_targets.h"

#include "app/output/file_exists_dlg.h"
#include "app/output/korform_run.h"
#include "app/support/dual_column_dlg.h"
#include "app/support/messages.h"
#include "app/support/path_prompts.h"
#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"
#include "platform/desktop/placement.h"
#include "platform/drives.h"
#include "platform/environment.h"
#include "platform/files.h"

#include <utility>

namespace korva {
namespace {

constexpr char kPrinterQuestion[] =
    "There was a problem writing to printer.\nDo you want to cancel the download?";

} // namespace

QString ReadDownloadDirectory(QWidget* owner)
{
    QString directory = DownloadIni().String(kUserSettings, "Download Path", {}, kMaxPathLength - 1);
    return WithBackslash(CheckEnvironmentPath(directory, owner) ? directory : QString());
}

DownloadChoices& LastDownloadChoices()
{
    static DownloadChoices choices;
    return choices;
}

bool AskToTryAgain(const QString& question, QWidget* owner)
{
    return AppMessageBox(owner, question, "Download", BoxButtons::YesNo) == Answer::No;
}

std::optional<DownloadTargets::Target> DownloadTargets::PrepareTargets(const DownloadChoices& choices,
                                                                       ExistingFile existing)
{
    choices_ = choices;
    if (choices_.toFile && !PrepareFile(existing))
        return Target::File;
    if (choices_.useKorform && !SettleKorformOutput(choices_.file, choices_.korformOutput, &window_))
        return Target::Korform;
    if (choices_.toPrinter && !PreparePrinter())
        return Target::Printer;
    LastDownloadChoices() = choices_;
    return std::nullopt;
}

bool DownloadTargets::WriteBlock(const HostTextBlock& block)
{
    if (block.text.isEmpty())
        return true;
    passThrough_ |= block.passThrough;
    return (!choices_.toFile || WriteToFile(block.text)) &&
           (!choices_.toPrinter || WriteToPrinter(block.text));
}

void DownloadTargets::ClosePrinter()
{
    TryUntilDone(kPrinterQuestion, [this] { return printer_.Close(); });
}

QString DownloadTargets::PrintFormatRequest() const
{
    return choices_.toFile ? kGenericFormat : CSelectPrinterDlg(&window_).GetPrintFormatCode();
}

void DownloadTargets::RunFormatter()
{
    // The download is complete, so these questions outlast a session that ends meanwhile.
    RunKorform(choices_.file, choices_.korformOutput, ExistingOutput::Ask, MainWindow(),
               LoadKorformOptions());
    if (!choices_.korformOutput.isEmpty())
        LastDownloadChoices().korformOutput = choices_.korformOutput;
}

bool DownloadTargets::PrepareFile(ExistingFile existing)
{
    const QString& path = choices_.file;
    overwrite_ = existing == ExistingFile::ReplaceSilently;
    if (overwrite_)
        return CheckPathName(path, PathKind::File) == PathFault::None &&
               IsExistingDirectory(*GetDirectoryPart(path));
    if (!CheckOutputFilePath(path, &window_))
        return false;
    if (existing == ExistingFile::Append || !FileExists(path))
        return true;

    const FileExistsChoice choice = RunFileExistsDlg(path, Text::FileExists, &window_);
    overwrite_ = choice == FileExistsChoice::Replace;
    return choice != FileExistsChoice::Rename && choice != FileExistsChoice::Ended;
}

bool DownloadTargets::PreparePrinter()
{
    if (!CSelectPrinterDlg(&window_).HasPrinters())
        return Refuse(Text::NoPrintersForDownload, &window_);
    return printer_.Open(&window_);
}

// The file is closed again after every block, so that what the host was told is written is really there.
bool DownloadTargets::WriteToFile(const QByteArray& text)
{
    const QString& path = choices_.file;
    const QString question =
        "There was a problem writing to file:\n" + path + "\n\nDo you want to cancel the download?";
    const bool written = TryUntilDone(question, [&] {
        overwrite_ = overwrite_ && !TruncateFile(path);
        return !overwrite_ && AppendToFile(path, text);
    });
    nothingWritten_ &= !written;
    return written;
}

bool DownloadTargets::WriteToPrinter(const QByteArray& text)
{
    if (passThrough_)
        return TryUntilDone(kPrinterQuestion, [&] { return printer_.PassThrough(text); });
    QString unprinted = QString::fromLatin1(text);
    return TryUntilDone(kPrinterQuestion, [&] { return printer_.PrintText(std::exchange(unprinted, {})); });
}

bool DownloadTargets::TryUntilDone(const QString& question, const std::function<bool()>& attempt)
{
    while (!attempt()) {
        if (!AskToTryAgain(question, &window_))
            return false;
    }
    return true;
}

} // namespace korva
