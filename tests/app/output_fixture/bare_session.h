// The real byte stream and the real output, joined by a session window that shows nothing.
#pragma once

#include "app/host/bstream.h"
#include "app/output/session_output.h"
#include "tests/app/host_fakes/host_bytes.h"

#include <QWidget>

namespace korva::test {

// Installs drive C: and reads the settings, as start-up does.
void UseInstalledSettings();

inline constexpr char kOpenDownload[] = "\033?D";
inline constexpr char kAnnounceDelivery[] = "\033?C";

// Print text as the host frames it.
inline QByteArray Piece(const QByteArray& text)
{
    return "\033P" + text + kPieceMarker;
}

inline QByteArray LastPiece(const QByteArray& text)
{
    return "\033P" + text + kFinalMarker;
}

class BareSession : public QWidget, public OutputOwner, public SessionSink {
public:
    BareSession();

    // Plays the host: sends one of these after each reply but a stop, in blocks of `blockSize` bytes. After a
    // stop it ends the screen, before which no print text would be written.
    QByteArrayList script;
    qsizetype blockSize = 4096;
    // Called with each reply, before the host goes on.
    std::function<void(const QByteArray&)> onReply;
    QByteArrayList replies;

    std::optional<DdeDownloadRequest> job;
    QString screen;
    CommandStates states;
    SessionOutput output{*this, states};

    // The bytes arrive from the event loop.
    void Receive(const QByteArray& bytes);

    QWidget& Window() override { return *this; }
    void SendReply(const QByteArray& text) override;
    void SendCommand(const QString& text) override { SendReply(text.toLatin1()); }
    void OnPrintTextStopped() override { stream_.OnPrintTextStopped(); }
    bool IsLineLost() const override { return stream_.IsLineLost(); }
    void LoseLine() { stream_.OnLineLost(); }
    const DdeDownloadRequest* DdeJob() const override { return job ? &*job : nullptr; }
    void ClearTypeAhead() override {}
    QString ScreenText() const override { return screen; }
    int ScreenRows() const override { return static_cast<int>(screen.count('\n')); }
    int ScreenColumns() const override { return static_cast<int>(screen.indexOf('\r')); }

private:
    void customEvent(QEvent* event) override;

    QObject& MessageReceiver() override { return *this; }
    bool HasDownloadDialog() const override { return output.HasDownloadDialog(); }
    BlockOutcome WriteTextBlock(const HostTextBlock& block) override { return output.WriteTextBlock(block); }
    QString GetPrintFormatCode() override { return SessionOutput::GetPrintFormatCode(); }
    void PutCells(QByteArrayView text, bool) override { screen += text.toByteArray(); }

    void SetScreenSize(int, int) override {}
    void ClearScreen() override {}
    void HomeCursor() override {}
    void BeginBusy(Command) override {}
    void EndBusy() override {}
    void NewScreenEscS(const std::optional<OlsInfo>&) override {}
    bool IsAtEndOfConnection() const override { return false; }
    bool DisplayNewImage(const QString&, const SgmlImageInfo&) override { return false; }
    bool ShowLocalImage(int) override { return false; }
    bool IsChainedCommand() const override { return false; }

    CBstream stream_;
};

} // namespace korva::test
