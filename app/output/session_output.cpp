/*
 * Keeps the latest download of a session window and the echo of its screens to the printer. The
 * first block of host text creates a download, which then runs for the user or for a DDE job;
 * later blocks and the host's end reach the same object through download_, even while its dialog
 * is still open. Since a dialog can outlast this object, calls into a download hold their own
 * shared pointer, and the callbacks given to it check that the session is still there.
 */
#include "app/output/session_output.h"

#include "app/output/echo_printer.h"
#include "app/output/print_download_dlg.h"
#include "app/support/messages.h"
#include "app/support/select_printer_dlg.h"
#include "app/support/settings.h"

#include <QPointer>

#include <utility>

namespace korva {

SessionOutput::SessionOutput(OutputOwner& owner, CommandStates& states) : owner_(owner), states_(states) {}

SessionOutput::~SessionOutput() = default;

void SessionOutput::OnPrintText(const HostTextBlock& block)
{
    if (const auto download = OpenDownload(block))
        RunForUserOrJob(*download);
}

void SessionOutput::OnDeliveryText(const HostTextBlock& block)
{
    const auto download = OpenDownload(block);
    if (!download)
        return;
    // RunAutomatic repeats the last choices and needs a target among them; without one the user or
    // the job decides.
    if (!LastDownloadChoices().toFile && !LastDownloadChoices().toPrinter)
        return RunForUserOrJob(*download);
    owner_.ClearTypeAhead();
    download->RunAutomatic();
    // Does nothing if the download is already over. Only the local pointer is used after the
    // dialog, as this object may be gone.
    download->FinishDownload(true);
}

void SessionOutput::OnOpenDownloadDialog()
{
    // The temporary pointer lives until the call returns and so keeps the dialog alive throughout.
    if (!HasDownloadDialog())
        RunForUserOrJob(*NewDownload());
}

void SessionOutput::OnDownloadFinished()
{
    if (const auto download = download_)
        download->FinishDownload(false);
}

void SessionOutput::CancelDdeDownload()
{
    if (const auto download = download_; HasDownloadDialog())
        download->CancelDdeDownload();
}

bool SessionOutput::HasDownloadDialog() const
{
    // download_ is not cleared when a download ends, so a pointer alone does not mean an open one.
    return download_ && !download_->IsOver();
}

BlockOutcome SessionOutput::WriteTextBlock(const HostTextBlock& block)
{
    if (const auto download = download_)
        return download->WriteTextBlock(block);
    block.held.Release();
    return BlockOutcome::Stop;
}

QString SessionOutput::GetPrintFormatCode()
{
    return CSelectPrinterDlg().GetPrintFormatCode();
}

void SessionOutput::OnPrinterOn()
{
    if (Status().busy || IsPrinterOn())
        return Beep();
    auto echo = std::make_unique<CEchoPrinter>();
    if (!echo->Open(&owner_.Window()))
        return;
    // Set only after Open has succeeded, so after a failure IsPrinterOn stays false.
    echo_ = std::move(echo);
    PrintEchoText();
    OfferCommand(Command::PrinterOff);
    // The exchange comes first and clears the flag even when the setting suppresses the notice,
    // which is thus considered only once for each object.
    if (std::exchange(firstPrinterOn_, false) && SessionIni().Flag(kSessionSettings, "PrinterMsgBox", true))
        ShowMessage(Text::PrinterOnNotice, &owner_.Window());
}

void SessionOutput::OnPrinterOff()
{
    // echo_ is emptied before Close runs, so the printer already counts as off meanwhile. Without
    // an echo there is nothing that could fail.
    const bool printed = !echo_ || std::exchange(echo_, {})->Close();
    OfferCommand(Command::PrinterOn);
    if (!printed)
        ShowMessage(Text::PrintFailed);
}

bool SessionOutput::QueryStopPrinterOn()
{
    if (!IsPrinterOn())
        return true;
    // The window may be destroyed while the question is open. The result is then false, which
    // tells callers such as PrintScreen not to touch their members.
    const QPointer alive(this);
    if (AppMessageBoxById(&owner_.Window(), Text::ConfirmPrinterOff, Text::None, BoxButtons::YesNo) !=
        Answer::Yes)
        return false;
    if (alive)
        OnPrinterOff();
    return alive;
}

void SessionOutput::PrintEchoText()
{
    if (echo_)
        echo_->PrintScreen(owner_.ScreenText(), owner_.ScreenRows(), owner_.ScreenColumns());
}

void SessionOutput::PrintScreen()
{
    if (QueryStopPrinterOn())
        PrintStringOnPrinter(owner_.ScreenText(), &owner_.Window());
}

void SessionOutput::Close()
{
    // Copied first, because OnPrinterOff can show a message during which this object may go.
    const auto download = download_;
    if (IsPrinterOn())
        OnPrinterOff();
    if (download)
        download->FinishDownload(true);
}

std::shared_ptr<CPrintDownloadDlg> SessionOutput::NewDownload()
{
    const auto send = [self = QPointer(this)](const QByteArray& reply) {
        if (!self)
            return;
        // The owner learns of the stop before the reply is sent.
        if (reply == kReplyStop)
            self->owner_.OnPrintTextStopped();
        self->owner_.SendReply(reply);
    };
    // A session that is gone counts as a lost line, so kept blocks are no longer written.
    const auto isLineLost = [self = QPointer(this)] { return !self || self->owner_.IsLineLost(); };
    return download_ = std::make_shared<CPrintDownloadDlg>(owner_.Window(), send, isLineLost);
}

// Null, and the host is stopped, while another download is open.
std::shared_ptr<CPrintDownloadDlg> SessionOutput::OpenDownload(const HostTextBlock& firstBlock)
{
    if (HasDownloadDialog()) {
        firstBlock.held.Release();
        owner_.OnPrintTextStopped();
        owner_.SendCommand(kReplyStop);
        return nullptr;
    }
    const auto download = NewDownload();
    // The new download is still choosing its targets, so it keeps this block and answers it after
    // writing it.
    download->WriteTextBlock(firstBlock);
    return download;
}

void SessionOutput::RunForUserOrJob(CPrintDownloadDlg& download)
{
    // A job runs without a dialog loop: this returns while the download is still open, and later
    // blocks carry it on.
    if (const DdeDownloadRequest* job = owner_.DdeJob()) {
        // Read before the start, so that the job is not needed afterwards. The cancel is passed on
        // only if the download is still going.
        const bool cancelled = job->cancelled;
        if (download.StartDdeDownload(
                {job->File, job->Print, job->Korform, job->szFileOuput, job->szKorformOuput}) &&
            cancelled)
            download.CancelDdeDownload();
        return;
    }
    owner_.ClearTypeAhead();
    download.RunManual();
    // In case the dialog went with its owner.
    download.FinishDownload(true);
}

// The command offered is the opposite of the present state: PrinterOff while the echo runs,
// PrinterOn otherwise.
void SessionOutput::OfferCommand(Command command)
{
    const WindowId window = &owner_.Window();
    states_.SetToggleCommand(window, command);
    states_.EnableCommand(window, command);
    states_.ApplyCommandStates(window);
}

} // namespace korva
