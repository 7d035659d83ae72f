// The session window and the retrieval dialog, as the byte stream sees them.
#pragma once

#include "app/commands/command.h"
#include "app/host/host_records.h"
#include "app/support/string_table.h"

namespace korva {

// Any of these may open a dialog, and the window may be unbound or gone when it returns.
class SessionSink {
public:
    // Gets the messages below, Command::OpenDownloadDialog and Command::DownloadFinished.
    virtual QObject& MessageReceiver() = 0;

    // Seven-bit characters, CR and LF among them, but no NUL.
    virtual void PutCells(QByteArrayView text, bool bold) = 0;
    virtual void SetScreenSize(int rows, int columns) = 0;
    virtual void ClearScreen() = 0;
    virtual void HomeCursor() = 0;
    virtual void BeginBusy(Command command) = 0;
    virtual void EndBusy() = 0;
    virtual void NewScreenEscS(const std::optional<OlsInfo>& header) = 0;
    // Whether the screen in hand is the host's last, after which it may close the line.
    virtual bool IsAtEndOfConnection() const = 0;

    virtual bool HasDownloadDialog() const = 0;
    virtual BlockOutcome WriteTextBlock(const HostTextBlock& block) = 0;
    virtual QString GetPrintFormatCode() = 0;

    // The file is deleted afterwards.
    virtual bool DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info) = 0;
    // False when the host has to send the image.
    virtual bool ShowLocalImage(int number) = 0;
    // While it is, image errors go to the Messages window instead of a box.
    virtual bool IsChainedCommand() const = 0;

protected:
    ~SessionSink() = default;
};

// Print text that came while no download dialog was open. The receiver answers the host.
struct UWM_PRINTTEXT {
    static constexpr int kType = 0x48E;
    HostTextBlock block;
};

// The same, for a delivery that the host announced.
struct UWM_DELIVERYTEXT {
    static constexpr int kType = 0x48F;
    HostTextBlock block;
};

struct UWM_IMAGEERROR {
    static constexpr int kType = 0x503;
    Text message;
};

class RetrievalProgress {
public:
    // A total of 0 clears the gauge's caption.
    virtual void SetProgress(int percent, qint64 received, qint64 total) = 0;
    virtual void SetStatusText(const QString& text) = 0;

protected:
    ~RetrievalProgress() = default;
};

} // namespace korva
