// Receives the frames that follow ESC I: stores and answers each, and asks again for one that went wrong.
#pragma once

#include "app/host/char_buf.h"
#include "app/host/headers.h"
#include "app/host/session_sink.h"

#include <QTimer>

#include <functional>

namespace korva {

// To the main frame, which calls RetransmitImageFrame.
struct UWM_RETRANSMITFRAME {
    static constexpr int kType = 0x495;
};

using HostSender = std::function<void(const QByteArray& command)>;

// Those of the stream's flags that outlast an image, under the names that the state dump gives them.
struct StreamFlags {
    bool BlankTextScreen = false;
    bool boolProcessingEscQMark = false; // ESC ? has selected the second meaning of C, D, E and P
    bool boolProcessingEnhancedPrint = false;
    qsizetype EscSLen = 0; // of the last screen header, its four digits included; 0 until they are read
};

class ImageReceiver {
public:
    // `session` is the stream's own pointer, which may change whenever a dialog has run.
    ImageReceiver(SessionSink* const& session, const StreamFlags& flags, HostSender send);
    ~ImageReceiver() { DeleteTempFile(); }

    // While the retrieval dialog is open; null otherwise. Opening it forgets an earlier cancellation.
    void SetProgressDisplay(RetrievalProgress* progress);
    // The download stops at the end of the frame in hand.
    void Cancel();
    bool IsCancelled() const { return imageDownloadCancelled_; }
    void RetransmitImageFrame();

    // For the stream.
    bool IsActive() const { return active_; }
    bool IsInFrameData() const { return frame_.header && !frame_.spoiled; }
    void Begin();
    // Takes the frame's bytes from the front of `data`.
    void ProcessImageData(QByteArrayView& data);
    void OnEndOfScreen();
    void ResetOnDisconnect();

private:
    struct Frame {
        CCharBuf buffer;
        bool needsSeparator = true;
        bool spoiled = false; // what else comes of it is dropped
        qsizetype headerLength = 0;
        std::optional<FrameHeader> header;
    };

    struct Image {
        std::optional<SgmlImageInfo> info;
        qint64 length = 0;
        qint64 stored = 0;
    };

    void GatherEscIHeader(QByteArrayView& data);
    bool TakeSeparator();
    void OnFrameHeader();
    void GatherFrameData(QByteArrayView& data);
    void StoreImageFrame();
    bool TakeSgmlHeader();
    void ImageComplete();
    void HandleFrameCode(const FrameHeader& header);
    void SpoilFrame();
    void Abandon(Text reason);
    void Finish(const char* reply);
    void StartFrameTimer();
    void StopFrameTimer() { frameTimer_.stop(); }
    void ResetFrame();
    void ResetImage();
    void DeleteTempFile();
    void UpdateProgress(qint64 count);
    void ReportImageError(Text message);
    void DumpImageState(const char* heading, const char* footing) const;

    SessionSink* const& session_;
    const StreamFlags& flags_;
    HostSender send_;
    RetrievalProgress* progress_ = nullptr;
    QTimer frameTimer_;
    bool active_ = false;
    bool beganOnThisScreen_ = false;
    bool imageDownloadCancelled_ = false;
    int retransmissions_ = 0;
    qint64 sinceProgress_ = 0;
    Frame frame_;
    Image image_;
    QString tempFile_;
};

} // namespace korva
