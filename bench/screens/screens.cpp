// The same screens through our interpreter and through libvterm's.
#include "app/session/child_frame.h"
#include "app/shell/main_frame.h"
#include "app/shell/research_app.h"
#include "app/support/settings.h"
#include "bench/support/bench.h"
#include "platform/pump.h"
#include "tests/sandbox/desktop.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <vterm.h>

namespace korva::bench {
namespace {

constexpr int kScreens = 2000;
constexpr int kRows = 24;
constexpr int kColumns = 80;
constexpr int kBlockSize = 4096;

// The control strings put around the words of a screen. Burst writes the same words in either
// dialect, so both interpreters have the same text to show.
struct Dialect {
    const char* begin;
    const char* bold;
    const char* normal;
    const char* end;
};

constexpr Dialect kOurs{
    "\033L\033C\033S002610820000000"
    "211E230CF04008<",
    "\0331", "\0330", "\033H\033U"};
// The standard ANSI sequences: clear and home, bold, normal, and home again at the end.
constexpr Dialect kAnsi{"\033[2J\033[H", "\033[1m", "\033[0m", "\033[H"};

// Full pages of words, a few of them bold.
QByteArray Burst(const Dialect& dialect)
{
    // The fixed seed, with the same draws whatever the dialect, is what keeps the words equal in
    // both bursts.
    QRandomGenerator random(1);
    QByteArray bytes;
    for (int screen = 0; screen < kScreens; ++screen) {
        bytes += dialect.begin;
        // Only 23 of the 24 rows are filled. Each ends in a line break, so the cursor stops on the
        // last row and the screen does not scroll.
        for (int row = 1; row < kRows; ++row) {
            // A word is 2 to 9 letters and starts at column 67 at the latest, so with its space it
            // ends within 77 columns and no row wraps.
            for (int column = 0; column < kColumns - 12;) {
                const QByteArray word(random.bounded(2, 10), static_cast<char>(random.bounded('a', 'z')));
                bytes += random.bounded(30) == 0 ? dialect.bold + word + dialect.normal + ' ' : word + ' ';
                column += word.size() + 1;
            }
            bytes += "\r\n";
        }
        bytes += dialect.end;
    }
    return bytes;
}

double VtermMilliseconds()
{
    const QByteArray bytes = Burst(kAnsi);
    const std::unique_ptr<VTerm, decltype(&vterm_free)> terminal(vterm_new(kRows, kColumns), vterm_free);
    // With its screen layer obtained, libvterm keeps a buffer of cells, as GridSink does, and does
    // not merely parse. The layer has to be reset before its first use.
    vterm_screen_reset(vterm_obtain_screen(terminal.get()), true);
    return Milliseconds([&] {
        for (qsizetype start = 0; start < bytes.size(); start += kBlockSize)
            vterm_input_write(terminal.get(), bytes.data() + start,
                              std::min<qsizetype>(kBlockSize, bytes.size() - start));
    });
}

// A screen buffer without a window.
class GridSink : public QObject, public SessionSink {
public:
    QObject& MessageReceiver() override { return *this; }
    void PutCells(QByteArrayView text, bool bold) override { grid_.PutCells(text, bold); }
    void SetScreenSize(int rows, int columns) override { grid_.SetScreenSize(rows, columns); }
    void ClearScreen() override { grid_.ClearScreen(); }
    void HomeCursor() override { grid_.HomeCursor(); }
    // Only the grid and the count of screens matter to the benchmark, so the other members do
    // nothing or give fixed answers.
    void BeginBusy(Command) override {}
    void EndBusy() override {}
    void NewScreenEscS(const std::optional<OlsInfo>&) override { ++screens; }
    bool IsAtEndOfConnection() const override { return false; }
    bool HasDownloadDialog() const override { return false; }
    BlockOutcome WriteTextBlock(const HostTextBlock&) override { return BlockOutcome::Stop; }
    QString GetPrintFormatCode() override { return {}; }
    bool DisplayNewImage(const QString&, const SgmlImageInfo&) override { return false; }
    bool ShowLocalImage(int) override { return false; }
    bool IsChainedCommand() const override { return false; }

    int screens = 0;

private:
    ScreenGrid grid_;
};

// Feeds the burst in blocks of 4096 bytes, as VtermMilliseconds does, and stops the clock when the
// sink has counted every screen.
double InterpreterMilliseconds(const QByteArray& bytes)
{
    // Declared before the stream, which holds a pointer to it, so that it is destroyed after the
    // stream.
    GridSink sink;
    CBstream stream([](const QByteArray&) {});
    stream.SetSessionWindow(&sink);
    return Milliseconds([&] {
        // The same sink serves every run; without this, the count of the last run would end the
        // wait at once.
        sink.screens = 0;
        for (qsizetype start = 0; start < bytes.size(); start += kBlockSize)
            stream.Process(bytes.mid(start, kBlockSize));
        // Process can return with screens still waiting as posted events, so these are delivered
        // within the measured time. The loop ends only when 2000 screens have been counted.
        while (sink.screens < kScreens)
            QCoreApplication::sendPostedEvents();
    });
}

// From the host's first byte until the window has painted the last screen.
double SocketToWindowMilliseconds(const QByteArray& bytes)
{
    const test::SessionBus bus;
    QTcpServer server;
    // No port is named, so the system picks a free one, which goes into the client's connection
    // settings before the client is made.
    server.listen(QHostAddress::LocalHost);
    Profile("C:\\KORVA\\COMM\\connections.ini").WriteInt("Connection1", "Target", server.serverPort());
    CResearchApp client;
    client.InitInstance({});
    CMainFrame& frame = client.MainFrame();
    frame.OnCommand(Command::SignOn);
    // Both ends have to be ready: the client online, and its connection waiting at the server to
    // be taken.
    if (!test::WaitFor([&] { return Status().online && server.hasPendingConnections(); }))
        qFatal("The client did not sign on");
    QTcpSocket* host = server.nextPendingConnection();
    // Without this the system may hold back a short last segment until earlier ones are
    // acknowledged, and that delay would be measured too.
    host->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    int round = 0;
    const double milliseconds = Milliseconds([&] {
        // The number makes the last screen differ in each run. With a fixed text, the screen left
        // by the run before would satisfy the wait before any byte had arrived.
        const QByteArray last = "round " + QByteArray::number(++round);
        host->write(bytes + kOurs.begin + last + kOurs.end);
        while (!frame.SessionWindow()->Screen().text.startsWith(last))
            pumpMessages();
        // repaint draws at once, where update would leave the painting to a later event, outside
        // the measured time.
        frame.SessionWindow()->repaint();
    });
    frame.Link().Hangup();
    return milliseconds;
}

} // namespace

void RunComparisons()
{
    const QByteArray bytes = Burst(kOurs);
    // One libvterm time serves both reports. If it is 90 ms, the interpreter alone may take 30 ms
    // and the way from socket to window 270 ms.
    const double vterm = VtermMilliseconds();
    Report({"2000 screens: interpreter and screen buffer", InterpreterMilliseconds(bytes), "libvterm", vterm,
            "ms", 1.0 / 3});
    Report({"2000 screens: from socket to window", SocketToWindowMilliseconds(bytes), "libvterm", vterm, "ms",
            3});
}

} // namespace korva::bench
