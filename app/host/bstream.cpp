/*
 * Turns the host's byte stream into calls and messages for the session window and replies to the
 * host. Process queues a block, and the queue calls Interpret again and again until its view is
 * empty. Each call does one step for the current mode and takes the bytes it used, so a sequence
 * cut between blocks resumes from what state_ holds. Where a step has posted something that the
 * window must act on first, it yields, and the queue lets those events run before the next byte.
 */
#include "app/host/bstream.h"

#include "app/host/stream_log.h"
#include "app/support/message_lines.h"
#include "app/support/settings.h"

#include <algorithm>

namespace korva {
namespace {

constexpr char kEscape = '\x1B';
constexpr int kRows = 24;
constexpr int kNarrowColumns = 80;
constexpr int kWideColumns = 132;

// What turns a document marker into the final one.
constexpr QByteArrayView kFinalMarkerTail = "\033?E";

// What a piece that waits to be written costs besides its text: its record, its share and the allocator's.
constexpr qsizetype kPieceBookkeeping = 128;

char SevenBits(char byte)
{
    return static_cast<char>(byte & 0x7F);
}

// The data must not be empty.
char Take(QByteArrayView& data)
{
    const char byte = data.front();
    data = data.sliced(1);
    return SevenBits(byte);
}

} // namespace

CBstream::CBstream(HostSender send)
    : send_(std::move(send)),
      images_(session_, state_, send_),
      blocks_([this](QByteArrayView& data) { Interpret(data); })
{
}

void CBstream::Process(const QByteArray& block, HostBacklog::Share held)
{
    blocks_.Push(block, held ? std::move(held) : backlog_.Hold(block.size()));
}

void CBstream::WhenInterpreted(std::function<void()> callback)
{
    // Waiting for the queue would last until the dialog closes, as the interpreting call that
    // opened it has not returned.
    if (blocks_.IsHeldAtEnd() && session_ && !session_->IsAtEndOfConnection())
        callback();
    else
        blocks_.WhenEmpty(std::move(callback));
}

void CBstream::ResetOnDisconnect()
{
    blocks_.Clear();
    images_.ResetOnDisconnect();
    // This also clears lineLost and printTextStopped, so print text is delivered again.
    state_ = {};
}

void CBstream::Interpret(QByteArrayView& data)
{
    if (!session_) {
        data = {};
    } else if (images_.IsActive()) {
        state_.BlankTextScreen = true;
        // Compared before and after, to catch the one step that moves from header to data.
        const bool inFrameData = images_.IsInFrameData();
        images_.ProcessImageData(data);
        // The retrieval dialog opens between a frame's header and its data.
        if (!inFrameData && images_.IsInFrameData())
            blocks_.Yield();
    } else {
        switch (state_.mode) {
        case Mode::Text:
            return ProcessText(data);
        case Mode::Escape:
            return OnEscape(Take(data));
        case Mode::ScreenHeader:
            return ProcessEscSData(data);
        case Mode::PrintText:
            return ProcessPrintText(data);
        case Mode::AfterDocument:
            return ProcessAfterDocument(data);
        }
    }
}

void CBstream::ProcessText(QByteArrayView& data)
{
    // As signed char, bytes from 0x80 up are negative, so they end the run like NUL and escape do.
    // They then go singly through Take: 0xC1 is shown as 'A', 0x9B starts an escape and 0x80 is
    // dropped.
    const auto standsAsItIs = [](signed char byte) { return byte > 0 && byte != kEscape; };
    const qsizetype length = std::find_if_not(data.begin(), data.end(), standsAsItIs) - data.begin();
    if (length > 0) {
        ShowText(data.first(length));
        data = data.sliced(length);
    } else if (const char character = Take(data); character == kEscape) {
        state_.mode = Mode::Escape;
    } else if (character != '\0') {
        ShowText({&character, 1});
    }
}

void CBstream::ShowText(QByteArrayView text)
{
    // Line ends alone leave the screen blank, and OnEndOfScreen does not announce a blank one.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c != '\r' && c != '\n'; }))
        state_.BlankTextScreen = false;
    session_->PutCells(text, state_.bold);
}

void CBstream::OnEscape(char selector)
{
    // Text is the default, which some cases below override. After '?' or 'A' the mode stays
    // Escape, so the next byte is a selector without an escape before it: ESC ? D reaches
    // OnQuestionEscape, while ESC D alone disconnects.
    state_.mode = Mode::Text;
    if (state_.boolProcessingEscQMark &&
        (selector == 'C' || selector == 'D' || selector == 'E' || selector == 'P'))
        return OnQuestionEscape(selector);

    switch (selector) {
    case '0':
        state_.bold = false;
        state_.boolProcessingEnhancedPrint = false;
        break;
    case '1':
        state_.bold = true;
        break;
    case '8':
        state_.boolProcessingEnhancedPrint = true;
        break;
    case '?':
        state_.boolProcessingEscQMark = true;
        [[fallthrough]];
    case 'A':
        state_.mode = Mode::Escape;
        break;
    case 'B':
        state_.boolProcessingEscQMark = false;
        session_->SetScreenSize(kRows, kWideColumns);
        break;
    case 'C':
        session_->SetScreenSize(kRows, kNarrowColumns);
        session_->ClearScreen();
        break;
    case 'D':
        RequestDisconnect();
        break;
    case 'H':
        session_->HomeCursor();
        break;
    case 'I':
        images_.Begin();
        break;
    case 'L':
        session_->BeginBusy(Command::None);
        break;
    case 'P':
        state_.mode = Mode::PrintText;
        break;
    case 'S':
        state_.mode = Mode::ScreenHeader;
        state_.EscSBuf.Reset();
        state_.EscSLen = 0;
        state_.header.reset();
        state_.boolDeliveryMode = false;
        state_.boolProcessingEnhancedPrint = false;
        break;
    case 'U':
        OnEndOfScreen();
        break;
    }
}

void CBstream::OnQuestionEscape(char selector)
{
    if (selector == 'E')
        return DebugLog("Processing Esc?E ...Should not have gotten here!!");
    state_.boolProcessingEscQMark = false;
    if (selector == 'P')
        return send_(session_->GetPrintFormatCode().toLatin1());

    state_.boolDeliveryMode = true;
    if (selector == 'D') {
        state_.BlankTextScreen = true;
        if (!session_->HasDownloadDialog())
            PostToSession(Command::OpenDownloadDialog);
        // The dialog must be open before print text comes, since Deliver chooses its route by it.
        blocks_.Yield();
    }
}

void CBstream::OnEndOfScreen()
{
    // Taken out, so that a following screen without a header of its own does not inherit this one.
    const std::optional<OlsInfo> header = std::exchange(state_.header, {});
    if (header && Settings().debug.EscSInfo)
        DebugLog(DumpOlsInfo(*header));
    state_.printTextStopped = false;
    if (!state_.BlankTextScreen)
        session_->NewScreenEscS(header);
    images_.OnEndOfScreen();
    // The window may have unbound itself during the calls above.
    if (session_)
        session_->EndBusy();
    // The window acts on this screen before the next one replaces it.
    blocks_.Yield();
}

void CBstream::ProcessEscSData(QByteArrayView& data)
{
    // This may run several times for one header. The length digits are filled first, then the
    // buffer up to the length they give; FillTo takes nothing once its length is reached. The high
    // bits must go before the digits are read as a number.
    CCharBuf& bytes = state_.EscSBuf;
    if (!bytes.FillTo(kHeaderLengthDigits, data))
        return;
    bytes.StripHighBits();
    state_.EscSLen = HeaderLength(bytes.GetBuffer());
    if (!bytes.FillTo(state_.EscSLen, data))
        return;
    bytes.StripHighBits();
    state_.mode = Mode::Text;
    state_.header = ParseEscSHeader(bytes.GetBuffer());
    if (!state_.header && Settings().debug.EscSInfo)
        DebugLog(Format("<EscSHeader: %s>", DecodeText(bytes.GetBuffer())));
}

void CBstream::ProcessPrintText(QByteArrayView& data)
{
    const auto ending = state_.PrintTextBuf.Collect(data);
    if (!ending)
        return;
    // Read before the end of a document clears the flag below.
    const bool passThrough = state_.boolProcessingEnhancedPrint;
    const bool endsDocument = ending->marker == PrintTextCollector::Marker::Document;
    state_.mode = endsDocument ? Mode::AfterDocument : Mode::Text;
    state_.finalMarkerMatched = 0;
    state_.boolProcessingEnhancedPrint &= !endsDocument;
    state_.boolProcessingEscQMark = false;

    if (ending->marker == PrintTextCollector::Marker::TooLong) {
        AddMessageLineById(Text::TransferTooLarge);
        state_.printTextStopped = true;
        send_(kReplyStop);
        PostToSession(Command::DownloadFinished);
    } else if (!Deliver({ending->text, passThrough}) && ending->marker == PrintTextCollector::Marker::Piece) {
        // A dropped piece has posted nothing that must be seen first.
        return;
    }
    blocks_.Yield();
}

void CBstream::ProcessAfterDocument(QByteArrayView& data)
{
    qsizetype& matched = state_.finalMarkerMatched;
    // The byte that does not match stays in the data for the next call. After ESC ? and then 'A',
    // two bytes have matched, so 'A' is handled as a selector with the question mark still
    // pending.
    if (data.front() != kFinalMarkerTail[matched]) {
        // What looked like the tail is an ordinary escape.
        state_.mode = matched > 0 ? Mode::Escape : Mode::Text;
        state_.boolProcessingEscQMark = matched > 1;
        return;
    }
    Take(data);
    if (++matched < kFinalMarkerTail.size())
        return;
    state_.mode = Mode::Text;
    state_.boolDeliveryMode = false;
    PostToSession(Command::DownloadFinished);
    blocks_.Yield();
}

bool CBstream::Deliver(HostTextBlock block)
{
    if (state_.lineLost || state_.printTextStopped)
        return false;
    // The share travels with the block, so the text counts against the backlog while it waits to
    // be written.
    block.held = backlog_.Hold(block.text.size() + kPieceBookkeeping);
    if (!session_->HasDownloadDialog()) {
        if (state_.boolDeliveryMode)
            Post(session_->MessageReceiver(), UWM_DELIVERYTEXT{block});
        else
            Post(session_->MessageReceiver(), UWM_PRINTTEXT{block});
        return true;
    }
    // With the dialog open the text is written here and now, and the outcome decides the reply; an
    // outcome other than the two below sends none.
    const BlockOutcome outcome = session_->WriteTextBlock(block);
    if (outcome == BlockOutcome::GoOn) {
        send_(kReplyGoOn);
    } else if (outcome == BlockOutcome::Stop) {
        state_.printTextStopped = true;
        send_(kReplyStop);
        PostToSession(Command::DownloadFinished);
    }
    return true;
}

void CBstream::PostToSession(Command command)
{
    if (session_)
        PostCommand(session_->MessageReceiver(), command);
}

} // namespace korva
