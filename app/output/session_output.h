// The downloads and the local printing of one session window.
#pragma once

#include "app/commands/command_states.h"
#include "app/host/host_records.h"

#include <memory>

class QWidget;

namespace korva {

class CEchoPrinter;
class CPrintDownloadDlg;

// An unattended download that another program started.
struct DdeDownloadRequest {
    bool active = false;
    bool Save = false;
    bool File = false;
    bool Print = false;
    bool Korform = false;
    bool cancelled = false;
    QString szFileOuput;
    QString szKorformOuput;
    QString logonId; // with which the job signs on again
    QString clientId;
};

// The session window, as its output sees it.
class OutputOwner {
public:
    // Owns the dialogs, and is the window's id in the command states.
    virtual QWidget& Window() = 0;

    // Straight to the link, as the answers of a download go.
    virtual void SendReply(const QByteArray& text) = 0;
    // The host has been told to stop its print text, so what it sent before it heard that is not written.
    virtual void OnPrintTextStopped() = 0;
    // From the moment the line was found broken until the failure is handled: the print text that is still
    // to be written is not, as the host hears no answer.
    virtual bool IsLineLost() const = 0;
    // As a command of the session, which becomes busy.
    virtual void SendCommand(const QString& text) = 0;

    // Null without a job.
    virtual const DdeDownloadRequest* DdeJob() const = 0;
    virtual void ClearTypeAhead() = 0;

    // With CR LF after every row, and masked cells masked.
    virtual QString ScreenText() const = 0;
    virtual int ScreenRows() const = 0;
    virtual int ScreenColumns() const = 0;

protected:
    ~OutputOwner() = default;
};

// A member of the session window. Whatever runs a dialog here copes with the window going meanwhile.
class SessionOutput : public QObject {
public:
    SessionOutput(OutputOwner& owner, CommandStates& states);
    ~SessionOutput() override;

    void OnPrintText(const HostTextBlock& block);
    void OnDeliveryText(const HostTextBlock& block);
    void OnOpenDownloadDialog();
    // Nothing without an open dialog.
    void OnDownloadFinished();
    void CancelDdeDownload();
    bool HasDownloadDialog() const;
    BlockOutcome WriteTextBlock(const HostTextBlock& block);
    static QString GetPrintFormatCode();

    void OnPrinterOn();
    void OnPrinterOff();
    bool IsPrinterOn() const { return echo_ != nullptr; }
    // Frees the printer for another job, if the user agrees.
    bool QueryStopPrinterOn();
    // Prints the new screen while Printer On is active.
    void PrintEchoText();
    // Prints the screen locally, if QueryStopPrinterOn allows it.
    void PrintScreen();

    // The window is closing: ends Printer On and finishes a download.
    void Close();

private:
    std::shared_ptr<CPrintDownloadDlg> NewDownload();
    std::shared_ptr<CPrintDownloadDlg> OpenDownload(const HostTextBlock& firstBlock);
    void RunForUserOrJob(CPrintDownloadDlg& download);
    void OfferCommand(Command command);

    OutputOwner& owner_;
    CommandStates& states_;
    std::shared_ptr<CPrintDownloadDlg>
        download_; // the latest; shared with the calls into it that are under way
    std::unique_ptr<CEchoPrinter> echo_;
    bool firstPrinterOn_ = true;
};

} // namespace korva
