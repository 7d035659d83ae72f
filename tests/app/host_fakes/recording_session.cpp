/*
 * Feeds bytes through a real CBstream and turns what comes out into one log string and a list of
 * replies. The stream calls the session directly for cells and screens, while other results arrive
 * as posted events; both end up in the same log, so a test can compare their order. The public
 * flags set the answers that the stream gets.
 */
#include "tests/app/host_fakes/recording_session.h"

#include "platform/files.h"

namespace korva::test {

RecordingSession::RecordingSession() : stream([this](const QByteArray& reply) { replies << reply; })
{
    stream.SetSessionWindow(this);
}

// Waits after each block until the stream reports it interpreted, dispatching posted events
// meanwhile, since the callback may depend on them. The last dispatch delivers what the final
// block posted. The block size must be above zero, or the loop would not advance.
void RecordingSession::Feed(const QByteArray& bytes, qsizetype blockSize)
{
    for (qsizetype start = 0; start < bytes.size(); start += blockSize) {
        stream.Process(bytes.mid(start, blockSize));
        bool interpreted = false;
        stream.WhenInterpreted([&] { interpreted = true; });
        while (!interpreted)
            QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::sendPostedEvents();
}

void RecordingSession::PutCells(QByteArrayView text, bool bold)
{
    log += bold ? text.toByteArray().toUpper() : text.toByteArray();
}

void RecordingSession::NewScreenEscS(const std::optional<OlsInfo>& header)
{
    // A missing state or library is logged as "-".
    Note(header ? "screen " +
                      (header->CsmStateInfo.value_or("-") + ' ' + header->Library.value_or("-")).toLatin1()
                : "screen");
    if (duringNewScreen)
        duringNewScreen();
}

BlockOutcome RecordingSession::WriteTextBlock(const HostTextBlock& block)
{
    Note((block.passThrough ? "raw " : "write ") + block.text);
    return acceptsText ? BlockOutcome::GoOn : BlockOutcome::Stop;
}

bool RecordingSession::DisplayNewImage(const QString& tempFile, const SgmlImageInfo& info)
{
    Note("image " + info.TITLE_BAR.toLatin1() + ' ' + ReadFile(tempFile).value_or("unreadable"));
    return true;
}

// Commands other than DownloadFinished are all logged as "open"; events of other types leave no
// trace.
void RecordingSession::customEvent(QEvent* event)
{
    if (const auto* text = As<UWM_PRINTTEXT>(event))
        Note("print " + text->block.text);
    else if (const auto* delivery = As<UWM_DELIVERYTEXT>(event))
        Note("delivery " + delivery->block.text);
    else if (const auto* error = As<UWM_IMAGEERROR>(event))
        Note("error " + QByteArray::number(static_cast<int>(error->message)));
    else if (const auto* posted = As<PostedCommand>(event))
        Note(posted->command == Command::DownloadFinished ? "finished" : "open");
}

} // namespace korva::test
