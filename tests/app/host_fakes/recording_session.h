// A byte stream with a stand-in for the session window and the frame that writes down all that reaches it.
#pragma once

#include "app/host/bstream.h"

namespace korva::test {

class RecordingSession : public QObject, public SessionSink {
public:
    RecordingSession();

    // In blocks of that size, dispatching events after each as the frame would.
    void Feed(const QByteArray& bytes, qsizetype blockSize = 4096);

    // Cells as they are (bold ones in upper case), everything else in braces.
    QByteArray log;
    QByteArrayList replies;
    bool downloadDialog = false;
    bool acceptsText = true;
    bool holdsImage = false;
    std::function<void()> duringNewScreen;
    CBstream stream;

    QObject& MessageReceiver() override { return *this; }
    void PutCells(QByteArrayView text, bool bold) override;
    void SetScreenSize(int, int columns) override { Note(QByteArray::number(columns)); }
    void ClearScreen() override { Note("clear"); }
    void HomeCursor() override { Note("home"); }
    void BeginBusy(Command) override { Note("busy"); }
    void EndBusy() override { Note("ready"); }
    void NewScreenEscS(const std::optional<OlsInfo>& header) override;
    bool IsAtEndOfConnection() const override { return false; }
    bool HasDownloadDialog() const override { return downloadDialog; }
    BlockOutcome WriteTextBlock(const HostTextBlock& block) override;
    QString GetPrintFormatCode() override { return "FORMAT"; }
    bool DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info) override;
    bool ShowLocalImage(int) override { return holdsImage; }
    bool IsChainedCommand() const override { return false; }

private:
    void customEvent(QEvent* event) override;
    void Note(const QByteArray& what) { log += '{' + what + '}'; }
};

} // namespace korva::test
