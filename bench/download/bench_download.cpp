// What one piece of a download costs, from the stream's input to its acknowledgement, with the dialog open.
#include "app/output/download_targets.h"
#include "bench/support/bench.h"
#include "platform/files.h"
#include "tests/app/output_fixture/bare_session.h"
#include "tests/sandbox/sandbox.h"

namespace korva::bench {
namespace {

constexpr char kFile[] = "C:\\KORVA\\DOWNLOAD\\BENCH.TXT";
constexpr double kPollInterval = 10; // milliseconds
constexpr int kPieces = 500;

// Times whole downloads and divides by the number of pieces, so the start and the end of a
// download are shared out among its 500 pieces.
double MillisecondsPerPiece(const DownloadChoices& choices)
{
    // The line has 72 bytes with its line end; 28 of them make 2016, which are cut to 2000.
    const QByteArray text =
        QByteArray("The court held that a licensee may not recover damages without notice.\r\n")
            .repeated(28)
            .left(2000);
    test::BareSession session;
    const double total = Milliseconds([&] {
        // The work is run many times, and each run has to start without the file of the one
        // before.
        RemoveFile(kFile);
        LastDownloadChoices() = choices;
        session.replies.clear();
        // The script holds 498 middle pieces and the last one; the first arrives with the
        // announcement below, which makes 500.
        session.script = QByteArrayList(kPieces - 2, test::Piece(text)) << test::LastPiece(text);
        session.Receive(test::kAnnounceDelivery + test::Piece(text));
        // There is no dialog before the download starts either, so a reply is asked for as well.
        const bool over =
            test::WaitFor([&] { return !session.replies.isEmpty() && !session.output.HasDownloadDialog(); });
        if (!over || session.replies.count(kReplyGoOn) != kPieces)
            qFatal("The download failed");
    });
    return total / kPieces;
}

} // namespace

void RunComparisons()
{
    test::UseInstalledSettings();
    Report({"Download to a file, 2000-byte piece", MillisecondsPerPiece({.toFile = true, .file = kFile}),
            "poll interval", kPollInterval, "ms", 0.1});
    Report({"Download to the printer, 2000-byte piece", MillisecondsPerPiece({.toPrinter = true}),
            "poll interval", kPollInterval, "ms", 0.1});
}

} // namespace korva::bench
