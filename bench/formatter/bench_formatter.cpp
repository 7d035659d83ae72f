// The formatter on large downloads: beside fmt, and beside itself at a tenth of the size.
#include "bench/support/bench.h"
#include "include/korform.h"
#include "platform/drives.h"
#include "platform/files.h"

#include <QProcess>
#include <QRandomGenerator>

#include <sys/resource.h>

namespace korva::bench {
namespace {

constexpr char kSmall[] = "C:\\SMALL.DSK";
constexpr char kLarge[] = "C:\\LARGE.DSK";
constexpr char kOutput[] = "C:\\OUT.FRM";
constexpr qsizetype kMegabyte = 1'000'000;

// Makes a page of a heading, a title with a star page, and six paragraphs of nine rows. The star
// page keeps two digits: page 1 gives *11, page 89 gives *99 and page 90 gives *10.
QByteArray Page(int number, QRandomGenerator& random)
{
    static const QByteArrayList words =
        QByteArray("the court held that a licensee of patent may not recover damages without notice")
            .split(' ');
    QByteArray page = QByteArray(69, ' ') + "PAGE " + QByteArray::number(number) + "\r\n" +
                      QByteArray(29, ' ') + "Ash v. Birch Mills, *" + QByteArray::number(number % 90 + 10) +
                      "\r\n\r\n";
    for (int row = 0; row < 54; ++row) {
        QByteArray line = row % 9 == 0 ? "   " : "";
        // A row ends up 67 to 75 characters long without its last space and any full stop, wider
        // than the 62 asked of fmt, so the lines have to be broken anew.
        while (line.size() < 68)
            line += words[random.bounded(words.size())] + ' ';
        page += line.chopped(1) + (row % 9 == 8 ? ".\r\n" : "\r\n");
    }
    return page;
}

// Page by page, so that this process never holds the download.
void WriteDownload(const QString& path, qsizetype size)
{
    // The fixed seed gives both files the same pages from the start, so they differ in length and
    // not in kind of text. Pages are appended, so the path must not hold a file yet.
    QRandomGenerator random(1);
    for (int number = 1; size > 0; ++number) {
        const QByteArray page = Page(number, random);
        AppendToFile(path, page);
        size -= page.size();
    }
    AppendToFile(path, "****---- END\r\n");
}

double Time(const char* input, KorformLayout layout)
{
    return Milliseconds([=] {
        if (FMT_KRFRM(1, 1, 1, 1, layout, 62, input, kOutput, KorformMode::Replace) != KorformResult::Done)
            qFatal("The formatter failed");
    });
}

double PeakMegabytes()
{
    // Linux gives ru_maxrss in kilobytes. It is the highest value since the process began and
    // never falls.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

void RunComparisons()
{
    WriteDownload(kSmall, kMegabyte);
    WriteDownload(kLarge, 10 * kMegabyte);

    const double small = Time(kSmall, KorformLayout::FixedLL);
    // Has to be read before the large file is formatted, as the peak would then include that run.
    const double smallPeak = PeakMegabytes();
    const double large = Time(kLarge, KorformLayout::FixedLL);
    // The limit of 1.3 checks that time grows with size: 20 ms for 1 MB allows 260 ms for 10 MB.
    Report({"Formatter, 10 MB", large, "ten times 1 MB", 10 * small, "ms", 1.3});
    Report({"Formatter, peak memory at 10 MB", PeakMegabytes(), "at 1 MB", smallPeak, "MB", 1.02});

    // The time includes starting fmt, which needs native paths because it knows no drive letters.
    // A run beyond the 30 seconds that waitForFinished allows by default counts as failed.
    const double fmt = Milliseconds([] {
        QProcess peer;
        peer.setStandardOutputFile(ToNativePath(kOutput));
        peer.start("fmt", {"-w", "62", ToNativePath(kLarge)});
        if (!peer.waitForFinished() || peer.exitCode() != 0)
            qFatal("fmt failed");
    });
    Report({"Formatter, 10 MB, fixed length", large, "fmt -w 62", fmt, "ms", 1});
    Report({"Formatter, 10 MB, maintained lines", Time(kLarge, KorformLayout::MaintFmt), "fmt -w 62", fmt,
            "ms", 1});
    Report({"Formatter, 10 MB, automatic wrap", Time(kLarge, KorformLayout::AutoWrap), "fmt -w 62", fmt, "ms",
            1});
}

} // namespace korva::bench
