// The delay that the libraries add to a round trip, and what a waiting script costs.
#include "bench/support/bench.h"
#include "platform/pump.h"
#include "tests/comm/fakes/peers.h"
#include "tests/sandbox/sandbox.h"
#include "tests/script/caller/caller.h"

#include <QElapsedTimer>

#include <ctime>

namespace korva::bench {
namespace {

// Sends one command at a time and waits for its full echo before the next, so that a sample holds
// a single round trip. The median is set against the poll interval: a limit of 0.1 allows 1 ms
// where the interval is 10.
void CompareEcho(const QString& transport, ConnectionType type, test::ScriptedPeer& peer, int port = 0)
{
    constexpr int kRoundTrips = 2001;
    const QByteArray command = "\x02.np\r";
    peer.Echo();
    test::Caller caller(type, port);
    if (caller.SignOn() != ComCode::Ok)
        qFatal("%s", caller.error.FuncMessage);

    std::vector<double> milliseconds;
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        // The wait compares the whole buffer, so an echo left from the last trip would keep it
        // from ever matching.
        caller.received.clear();
        QElapsedTimer clock;
        clock.start();
        caller.Send(command);
        if (!PumpUntil([&] { return caller.received == command; }, std::chrono::seconds(10)))
            qFatal("no echo");
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
    }
    Report({"a send and its echo over " + transport, Median(milliseconds), "the poll interval",
            static_cast<double>(caller.comm.uTimer), "ms", 0.1});
    COM_HANGUP(caller.id);
}

// The script waits for a text that this host, which is not told to echo, does not send, so the
// timer entry has to end it.
void CompareWaiting()
{
    test::PutFile(QString(test::kCommDirectory) + "networks.ini",
                  "[INFO]\nx=\n[Direct]\nstart step=Wait\n[Wait]\ntimer=5,DONE,1\nreceive 1=never,FAIL,1\n");
    const test::LoopbackPeer host;
    test::Caller caller(ConnectionType::Tcp, host.Port());
    caller.Dial();

    QElapsedTimer clock;
    clock.start();
    // std::clock counts processor time, not the time that passes, so a wait that span in a loop
    // would give a ratio near 1. The limit of 0.02 allows 100 ms in a wait of 5000.
    const std::clock_t before = std::clock();
    if (caller.Logon() != ComCode::Ok)
        qFatal("%s", caller.error.FuncMessage);
    Report({"processor time of a waiting script", 1000.0 * (std::clock() - before) / CLOCKS_PER_SEC,
            "the time it waited", static_cast<double>(clock.elapsed()), "ms", 0.02});
}

} // namespace

void RunComparisons()
{
    test::LoopbackPeer host;
    test::PtyModem line;
    CompareEcho("TCP", ConnectionType::Tcp, host, host.Port());
    CompareEcho("Telnet", ConnectionType::Telnet, host, host.Port());
    CompareEcho("a COM port", ConnectionType::Serial, line);
    CompareWaiting();
}

} // namespace korva::bench
