// Interprets what the host sends: screen text and its escapes, screen headers, print text and image frames.
#pragma once

#include "app/host/block_queue.h"
#include "app/host/image_receiver.h"
#include "app/host/print_text.h"

namespace korva {

// The result does not depend on how the bytes are cut into blocks, except that an image frame takes what
// follows it in its block as its own.
class CBstream {
public:
    explicit CBstream(HostSender send);

    // Without a window, what arrives is dropped. A window unbinds itself before it goes.
    void SetSessionWindow(SessionSink* session) { session_ = session; }
    SessionSink* SessionWindow() const { return session_; }

    // The link counts the block from the moment it posts it; without that share it counts from here.
    void Process(const QByteArray& block, HostBacklog::Share held = {});

    // What the host has sent that the client has not yet interpreted, or not yet written.
    HostBacklog& Backlog() { return backlog_; }

    // Print text that is still to be interpreted is not written any more, since the host will not hear its
    // answer: once the line is lost, or until the next screen, after the host was told to stop its print
    // text. A stop of anything else (a search, an image) leaves the print text that follows as it is.
    void OnLineLost() { state_.lineLost = true; }
    bool IsLineLost() const { return state_.lineLost; }
    void OnPrintTextStopped() { state_.printTextStopped = true; }

    // Calls back when the session window has acted on all that has arrived. If it is held up in a dialog on
    // a screen that does not end the connection, that is at once.
    void WhenInterpreted(std::function<void()> callback);

    // Forgets every mode and buffer, so that the next sign-on starts clean.
    void ResetOnDisconnect();

    ImageReceiver& Images() { return images_; }

private:
    enum class Mode { Text, Escape, ScreenHeader, PrintText, AfterDocument };

    struct State : StreamFlags {
        Mode mode = Mode::Text;
        bool bold = false;
        bool boolDeliveryMode = false;
        bool lineLost = false;
        bool printTextStopped = false;
        qsizetype finalMarkerMatched = 0;
        CCharBuf EscSBuf;
        std::optional<OlsInfo> header;
        PrintTextCollector PrintTextBuf;
    };

    // Each takes what it handles from the front of `data`.
    void Interpret(QByteArrayView& data);
    void ProcessText(QByteArrayView& data);
    void ProcessEscSData(QByteArrayView& data);
    void ProcessPrintText(QByteArrayView& data);
    void ProcessAfterDocument(QByteArrayView& data);

    void ShowText(QByteArrayView text);
    void OnEscape(char selector);
    void OnQuestionEscape(char selector);
    void OnEndOfScreen();
    // False when the piece is dropped.
    bool Deliver(HostTextBlock block);
    void PostToSession(Command command);

    HostSender send_;
    HostBacklog backlog_;
    SessionSink* session_ = nullptr;
    State state_;
    ImageReceiver images_;
    BlockQueue blocks_;
};

} // namespace korva
