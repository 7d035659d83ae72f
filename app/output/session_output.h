// The downloads and the local printing of one session window.
#pragma once

#include "app/commands/command_states.h"
#include "app/host/host_records.h"

class QWidget;

namespace korva {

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
    SessionOutput(OutputOwner&, CommandStates&) {}

    void OnPrintText(const HostTextBlock&) {}
    void OnDeliveryText(const HostTextBlock&) {}
    void OnOpenDownloadDialog() {}
    // Nothing without an open dialog.
    void OnDownloadFinished() {}
    void CancelDdeDownload() {}
    bool HasDownloadDialog() const { return false; }
    bool WriteTextBlock(const HostTextBlock&) { return false; }
    static QString GetPrintFormatCode() { return "GENERIC"; }

    void OnPrinterOn() {}
    void OnPrinterOff() {}
    bool IsPrinterOn() const { return false; }
    // Frees the printer for another job, if the user agrees.
    bool QueryStopPrinterOn() { return true; }
    // Prints the new screen while Printer On is active.
    void PrintEchoText() {}
    // Prints the screen locally, after QueryStopPrinterOn.
    void PrintScreen() {}

    // The window is closing: ends Printer On and finishes a download.
    void Close() {}
};

} // namespace korva
