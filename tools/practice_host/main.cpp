// korva-host: a small stand-in for the online system, to try and test the client without a subscription.
#include "platform/installation.h"
#include "tools/practice_host/client_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTcpServer>

#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const QString& reason)
{
    std::fprintf(stderr, "korva-host: %s\n", qPrintable(reason));
    return EXIT_FAILURE;
}

// Text that is no number, is negative or exceeds 65535 gives nothing, while 0 is accepted.
std::optional<quint16> NumberOf(const QString& text)
{
    bool valid = false;
    const quint16 number = text.toUShort(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace korva::host;

    const QCoreApplication application(argc, argv);
    const QCommandLineOption portOption("port", "Listen on this port (7440); 0 for any that is free.", "N",
                                        "7440");
    const QCommandLineOption summaryOption(
        "summary-seconds", "Wait this long for an ID at the session summary (15), then hang up.", "N", "15");
    const QCommandLineOption frameOption("frame-ms", "Take this long over each kilobyte of an image (40).",
                                         "N", "40");
    QCommandLineParser parser;
    parser.setApplicationDescription("A practice host for the KORVA-VELMO client, on this computer only.");
    parser.addHelpOption();
    parser.addOptions({portOption, summaryOption, frameOption});
    // Prints the help, or the error for an unknown option, and exits by itself.
    parser.process(application);

    const auto port = NumberOf(parser.value(portOption));
    const auto summarySeconds = NumberOf(parser.value(summaryOption));
    const auto frameMilliseconds = NumberOf(parser.value(frameOption));
    if (!port || !summarySeconds || !frameMilliseconds)
        return Fail("N must be a number from 0 to 65535.");
    // Declared before saved and server, and so destroyed after them: saved work points to
    // documents in the content.
    const auto content = LoadContent();
    if (!content)
        return Fail("files are missing from " + korva::InstalledData("host"));

    // One store for every connection, so work saved on one can be resumed on another until the
    // host ends.
    SavedWork saved;
    QTcpServer server;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // One signal may stand for several connections, so all that are pending are taken.
        while (QTcpSocket* socket = server.nextPendingConnection())
            new ClientLine(
                *socket, *content, saved,
                {std::chrono::seconds(*summarySeconds), std::chrono::milliseconds(*frameMilliseconds)});
    });
    // Bound to the loopback address, so other computers cannot connect.
    if (!server.listen(QHostAddress::LocalHost, *port))
        return Fail(QString("cannot listen on port %1: %2").arg(*port).arg(server.errorString()));

    // The port is asked of the server, because with "--port 0" the system has chosen it.
    std::printf("Listening on 127.0.0.1:%d\n", server.serverPort());
    // Output to a pipe is buffered, and exec() runs until the host ends, so a program waiting for
    // this line would not see it.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
