/*
 * Gathers image frames from a stream that may be cut into blocks at any point, and answers the
 * host with short replies. A frame passes from separator to length digits, header and data; its
 * data goes to a temporary file, and once the declared length is stored the session is shown that
 * file. frame_ lasts for one frame and image_ for one image, while the cancellation and the
 * retransmission count outlast a frame's reset. A frame that went wrong is marked spoiled, its
 * further bytes are dropped, and a posted message or the frame timer leads to the next attempt.
 */
#include "app/host/image_receiver.h"

#include "app/host/stream_log.h"
#include "app/support/message_lines.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/files.h"

#include <algorithm>

namespace korva {
namespace {

constexpr QByteArrayView kFrameMarker = "\x1B\xCC\x1B\x48\x1B\x41\x30\x1B\xC9";
constexpr qint64 kBytesBetweenProgress = 1000;
constexpr int kHeldImageCode = 106;
// Fixed items of the state dump: the bytes that a frame and a screen header must hold before their lengths
// can be read.
constexpr int kApproxEscILen = 20;
constexpr int kApproxEscSLen = 6;

struct Refusal {
    int code;
    Text message;
    bool cancels = false;         // the later frames of this retrieval are answered with a stop
    bool closesRetrieval = false; // the retrieval dialog closes at once, not at the end of the screen
};

// These codes end the image without data. HandleFrameCode answers them with a go-on, not a stop,
// and then reports the message.
constexpr Refusal kRefusals[] = {
    {101, Text::ImageOutOfRange},
    {102, Text::ImageNumberOutOfRange},
    {103, Text::ImageDownloadCancelled, true, true},
    {104, Text::ImageNotAvailable},
    {105, Text::ImageTemporarilyUnavailable},
    {110, Text::ImageDownloadAborted, true},
};

void LogRetransmission(const QString& text)
{
    if (Settings().debug.ImgRetrans)
        DebugLog(text);
}

// The view ends just after the tag, so its size is also the number of bytes to drop before the
// image itself: a tag found at 200 gives 213. It is empty until the tag has come, and it points
// into `data`, so it must not be used once that buffer changes.
QByteArrayView SgmlHeaderOf(const CCharBuf& data)
{
    const auto tag = data.Find(kBeginImageTag);
    return QByteArrayView(data.GetBuffer()).first(tag ? *tag + kBeginImageTag.size() : 0);
}

// 0 until the tagged header has arrived.
qint64 GetImageSizeFromSgml(const CCharBuf& data)
{
    const QByteArrayView header = SgmlHeaderOf(data);
    return header.isEmpty() ? 0 : LeadingNumber(GetSgmlData(header, "<SIZE>").value_or(""));
}

} // namespace

ImageReceiver::ImageReceiver(SessionSink* const& session, const StreamFlags& flags, HostSender send)
    : session_(session), flags_(flags), send_(std::move(send))
{
    frameTimer_.setSingleShot(true);
    frameTimer_.callOnTimeout([this] {
        LogRetransmission("Retransmit Reason::OnTimer executed...");
        RetransmitImageFrame();
    });
}

void ImageReceiver::SetProgressDisplay(RetrievalProgress* progress)
{
    progress_ = progress;
    if (progress)
        imageDownloadCancelled_ = false;
}

// Sets a flag and sends nothing: the stop goes out when the frame in hand is complete, or when a
// retransmission would be due.
void ImageReceiver::Cancel()
{
    imageDownloadCancelled_ = true;
}

void ImageReceiver::Begin()
{
    ResetImage();
    // A cancellation holds for the images that share one retrieval dialog, and not for the next request.
    if (!progress_)
        imageDownloadCancelled_ = false;
    active_ = true;
    beganOnThisScreen_ = true;
}

void ImageReceiver::OnEndOfScreen()
{
    // The exchange lets a screen post the end once, however many images began on it, and a screen
    // without images post nothing.
    if (std::exchange(beganOnThisScreen_, false))
        PostCommandToFrame(Command::RetrieveImagesEnd);
    retransmissions_ = 0;
}

// A call handles one stage: when a header is completed, the bytes after it stay in `data` for the
// next call. The timer measures the host's silence, so it stops while a block is handled and
// starts again only if the image is still going on.
void ImageReceiver::ProcessImageData(QByteArrayView& data)
{
    StopFrameTimer();
    if (frame_.spoiled)
        data = {};
    else if (!frame_.header)
        GatherEscIHeader(data);
    else
        GatherFrameData(data);
    if (active_)
        return StartFrameTimer();
    // The host sends nothing until the frame that ended the image is answered, so what follows it in its
    // block belongs to it and is no screen text.
    data = {};
}

void ImageReceiver::GatherEscIHeader(QByteArrayView& data)
{
    // Only an image's first frame comes without a separator: ResetImage clears the flag, and every
    // fresh Frame sets it again, also the one that waits for a retransmission.
    if (frame_.needsSeparator && !(frame_.buffer.FillTo(kFrameMarker.size(), data) && TakeSeparator()))
        return;
    if (!frame_.buffer.FillTo(kHeaderLengthDigits, data))
        return;
    // The length includes the four digits, which stay in the buffer: digits of 0024 make 28 the
    // target.
    frame_.headerLength = HeaderLength(frame_.buffer.GetBuffer());
    if (!frame_.buffer.FillTo(frame_.headerLength, data))
        return;
    frame_.header = ParseEscIHeader(frame_.buffer.GetBuffer());
    // From here the buffer holds image data alone, because GatherFrameData measures its length
    // against dataLength.
    frame_.buffer.Reset();
    OnFrameHeader();
}

bool ImageReceiver::TakeSeparator()
{
    if (frame_.buffer.GetBuffer() == kFrameMarker) {
        frame_.buffer.Reset();
        frame_.needsSeparator = false;
        return true;
    }
    if (Settings().debug.EscIInfo) {
        QStringList bytes;
        for (const char byte : frame_.buffer.GetBuffer())
            bytes << Format("%x", static_cast<unsigned char>(byte));
        DebugLog("Image frame ESC sequence not found! Sequence found is: " + bytes.join(' '));
    }
    // Where this frame ends is unknown, so it is asked for again only when the host falls silent.
    frame_.spoiled = true;
    return false;
}

void ImageReceiver::OnFrameHeader()
{
    if (!frame_.header) {
        frame_.spoiled = true;
        return;
    }
    // A copy, because HandleFrameCode keeps a reference to it while Finish clears frame_.
    const FrameHeader header = *frame_.header;
    if (Settings().debug.EscIInfo) {
        DebugLog(Format("EscI Header: <Frame Code: %d><EscILen: %d><CurImgNum: %d><CurFrameImgLen: %d>",
                        header.code, frame_.headerLength, header.imageNumber, header.dataLength));
    }
    if (header.code != FrameHeader::kData)
        HandleFrameCode(header);
    else if (header.dataLength > CCharBuf::kLimit)
        Abandon(Text::TransferTooLarge);
    else if (!progress_)
        PostCommandToFrame(Command::RetrieveImagesStart);
}

void ImageReceiver::GatherFrameData(QByteArrayView& data)
{
    const qsizetype missing = frame_.header->dataLength - frame_.buffer.Length();
    // Taken before FillTo, which shortens `data` by what it takes.
    const qsizetype count = data.size();
    // The host waits for our answer to each frame, so bytes beyond its length can only be a part of it.
    if (count > missing) {
        data = {};
        DumpImageState("Retransmit Reason::CurFrameImgCnt > CurFrameImgLen::Variable Dump...",
                       "= = = End Variable Dump = = =");
        return SpoilFrame();
    }
    const bool complete = frame_.buffer.FillTo(frame_.header->dataLength, data);
    // Must come before StoreImageFrame, which empties the buffer that the progress is reckoned
    // from.
    UpdateProgress(count);
    if (complete && imageDownloadCancelled_)
        Finish(kReplyStop);
    else if (complete)
        StoreImageFrame();
}

void ImageReceiver::StoreImageFrame()
{
    if (!image_.info && !TakeSgmlHeader())
        return SpoilFrame();
    // The limit is on failures in a row, so a good frame clears the count. A first frame with a
    // bad tagged header returns above and leaves it standing.
    retransmissions_ = 0;
    // With a length of 10000 and 8000 stored, a frame of 2500 would make 10500 and ends the image.
    if (image_.stored + frame_.buffer.Length() > image_.length)
        return Abandon(Text::ImageTooLong);
    if (tempFile_.isEmpty())
        tempFile_ = MakeTempFileName(Paths().tempImageDirectory);
    if (tempFile_.isEmpty())
        return Abandon(Text::TempImageNotOpened);
    // The host waits for our reply before it sends more, so answer only once the bytes are safely written.
    if (!AppendToFile(tempFile_, frame_.buffer.GetBuffer()))
        return Abandon(Text::TempImageNotWritten);

    image_.stored += frame_.buffer.Length();
    ResetFrame();
    if (image_.stored == image_.length)
        ImageComplete();
    else
        send_(kReplyGoOn);
}

bool ImageReceiver::TakeSgmlHeader()
{
    const QByteArrayView header = SgmlHeaderOf(frame_.buffer);
    if (header.isEmpty())
        return false;
    const auto info = ParseSgmlHeader(header);
    // A size of 0 or less is refused, since the image counts as complete when the stored bytes
    // equal it.
    if (!info || LeadingNumber(info->SIZE) <= 0) {
        LogRetransmission("Retransmit Reason::Problems processing SGML Header.");
        return false;
    }
    image_.info = info;
    image_.length = LeadingNumber(info->SIZE);
    // SIZE is compared with image bytes only, so the tagged header must not reach the file or the
    // count. The strings in `info` are its own and outlive the drop.
    frame_.buffer.DropFirstChars(header.size());
    if (progress_)
        progress_->SetStatusText(info->TITLE_BAR);
    return true;
}

void ImageReceiver::ImageComplete()
{
    // 1001 is past the threshold by itself, so the gauge shows the final state however few bytes
    // came since the last update.
    UpdateProgress(kBytesBetweenProgress + 1);
    // Copies, because a disconnect may reset the image while the window has a dialog open.
    const SgmlImageInfo info = *image_.info;
    // Taking the name out of tempFile_ keeps a reset during the dialog from deleting the file on
    // show; it is removed below instead.
    const QString file = std::exchange(tempFile_, {});
    if (session_)
        session_->DisplayNewImage(file, info);
    RemoveFile(file);
    // A disconnect while the image was on show has already reset everything, and no reply is due.
    if (!active_)
        return;
    Finish(kReplyGoOn);
    if (progress_) {
        progress_->SetProgress(0, 0, 0);
        progress_->SetStatusText("Working on Image...");
    }
}

void ImageReceiver::HandleFrameCode(const FrameHeader& header)
{
    // The session is asked to show its own copy first. Only if it cannot, or there is no session,
    // is the host told to send the image.
    if (header.code == kHeldImageCode)
        return Finish(session_ && session_->ShowLocalImage(header.imageNumber) ? kReplyGoOn
                                                                               : kReplySendImage);

    const auto* refusal = std::ranges::find(kRefusals, header.code, &Refusal::code);
    if (refusal == std::end(kRefusals)) {
        // No reply goes out for an unknown code; what still arrives of the frame is dropped until
        // the disconnect.
        frame_.spoiled = true;
        ReportImageError(Text::InvalidFrameCode);
        return RequestDisconnect();
    }
    if (refusal->closesRetrieval)
        PostCommandToFrame(Command::RetrieveImagesEnd);
    // The |= keeps an earlier cancellation when this refusal does not cancel.
    imageDownloadCancelled_ |= refusal->cancels;
    Finish(kReplyGoOn);
    ReportImageError(refusal->message);
}

void ImageReceiver::SpoilFrame()
{
    frame_.spoiled = true;
    // Posted, so that the retransmission starts after ProcessImageData has returned and not in the
    // middle of its work.
    PostToFrame(UWM_RETRANSMITFRAME{});
}

void ImageReceiver::RetransmitImageFrame()
{
    // The posted message may arrive after the image has ended.
    if (!active_ || Status().disconnectRequested)
        return;
    if (imageDownloadCancelled_)
        return Finish(kReplyStop);

    DumpImageState("=== Dumping Globals before Retransmission of Image Frame ===",
                   "===-----------------End Global Dump----------------===");
    // Only the frame is forgotten. image_ and the temporary file keep the frames already stored.
    ResetFrame();
    const int limit = Settings().images.ImgRetransCnt;
    // With a limit of 3, the first two calls ask for the frame again, the third tells the user and
    // sends a stop but keeps waiting, and the fourth ends the image.
    if (++retransmissions_ > limit) {
        PostCommandToFrame(Command::RetrieveImagesEnd);
        return Finish(kReplyStop);
    }
    if (retransmissions_ == limit)
        AddMessageLineById(Text::ImageFrameFailed);
    // The timer runs on, so that a host which stays silent cannot hold the session for ever.
    StartFrameTimer();
    send_(retransmissions_ < limit ? kReplyRetransmit : kReplyStop);
}

void ImageReceiver::Abandon(Text reason)
{
    PostCommandToFrame(Command::RetrieveImagesEnd);
    AddMessageLineById(reason);
    Finish(kReplyStop);
}

void ImageReceiver::Finish(const char* reply)
{
    // The reset comes first, so that whatever sending brings about finds no image in progress.
    ResetImage();
    send_(reply);
}

void ImageReceiver::StartFrameTimer()
{
    frameTimer_.start(Settings().images.ImgDnldTimeOut);
}

void ImageReceiver::ResetFrame()
{
    StopFrameTimer();
    frame_ = {};
}

void ImageReceiver::ResetImage()
{
    ResetFrame();
    DeleteTempFile();
    // Must follow ResetFrame, whose fresh Frame expects a separator.
    frame_.needsSeparator = false;
    image_ = {};
    active_ = false;
}

void ImageReceiver::ResetOnDisconnect()
{
    ResetImage();
    retransmissions_ = 0;
    sinceProgress_ = 0;
}

void ImageReceiver::DeleteTempFile()
{
    if (!tempFile_.isEmpty())
        RemoveFile(std::exchange(tempFile_, {}));
}

void ImageReceiver::UpdateProgress(qint64 count)
{
    sinceProgress_ += count;
    if (sinceProgress_ <= kBytesBetweenProgress)
        return;
    sinceProgress_ = 0;
    // During the first frame the tagged header is not yet parsed, so the size is read from the
    // buffer as soon as it is there.
    const qint64 total = image_.info ? image_.length : GetImageSizeFromSgml(frame_.buffer);
    // The first frame's buffer still includes the tagged header, hence the cap at the total. With
    // 6000 stored, 1500 in the buffer and a total of 10000, the gauge shows 75.
    const qint64 received = std::min(image_.stored + frame_.buffer.Length(), total);
    if (progress_ && total > 0)
        progress_->SetProgress(static_cast<int>(received * 100 / total), received, total);
}

void ImageReceiver::ReportImageError(Text message)
{
    if (session_ && session_->IsChainedCommand())
        AddMessageLineById(message);
    else if (session_)
        Post(session_->MessageReceiver(), UWM_IMAGEERROR{message});
}

void ImageReceiver::DumpImageState(const char* heading, const char* footing) const
{
    // Without a header the dump shows zeros for its fields, and the frame's count too, since the
    // buffer then holds separator or header bytes.
    const FrameHeader header = frame_.header.value_or(FrameHeader{});
    LogRetransmission(heading);
    LogRetransmission(
        Format("<EscILen: %lu><CurFrameImgLen: %lu><CurFrameImgCnt: %lu><CurImgNum: %lu><CurImgLen: %lu>"
               "<CurImgSizeCnt: %lu><DisplayCnt: %d><BlankTextScreen: %d><ImgRetransCnt: %d>"
               "<boolEscSProcessing: %d><boolImageProcessing: %d><boolFirstImageBlock: %d>"
               "<boolProcessingEscQMark: %d><boolProcessingEnhancedPrint: %d><ApproxEscILen: %d>"
               "<ApproxEscSLen: %d><EscSLen: %d><CurEscIBuf.Length(): %d>",
               frame_.headerLength, header.dataLength, frame_.header ? frame_.buffer.Length() : 0,
               header.imageNumber, image_.length, image_.stored, sinceProgress_, flags_.BlankTextScreen,
               retransmissions_, false, active_, !image_.info.has_value(), flags_.boolProcessingEscQMark,
               flags_.boolProcessingEnhancedPrint, kApproxEscILen, kApproxEscSLen, flags_.EscSLen,
               frame_.buffer.Length()));
    LogRetransmission(footing);
}

} // namespace korva
