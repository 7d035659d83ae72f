/*
 * Carries one client's session between its socket and the dialogue. Received bytes gather into a
 * line, a finished command goes to the dialogue, and Send writes the answer. Send also reads the
 * dialogue's state afterwards, to run the summary timer or close the connection, so answers must
 * go through it.
 */
#include "tools/practice_host/client_line.h"

#include "tools/practice_host/protocol.h"

#include <utility>

namespace korva::host {
namespace {

constexpr int kMaxLineLength = 1024;

} // namespace

ClientLine::ClientLine(QTcpSocket& socket, const Content& content, SavedWork& saved, Pace pace)
    : QObject(&socket), socket_(socket), dialogue_(content, saved), frameTime_(pace.frame)
{
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Deletion is deferred because the socket is still emitting this signal.
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    connect(&socket, &QTcpSocket::readyRead, this, [this] {
        for (const char byte : socket_.readAll())
            Receive(byte);
    });

    // A sign-off that another program asked for stays at the summary until the host ends the connection.
    summaryTimer_.setSingleShot(true);
    summaryTimer_.setInterval(pace.summary);
    connect(&summaryTimer_, &QTimer::timeout, this, [this] { Send(dialogue_.End()); });
}

// The first line that is not empty is the client-type identifier, which comes without a frame.
void ClientLine::Receive(char byte)
{
    // Bytes left from the same read may follow the command that ended the dialogue.
    if (dialogue_.Ended())
        return;
    // A start byte discards an unfinished line.
    if (byte == kCommandStart) {
        inCommand_ = true;
        line_.clear();
    } else if (byte == kCommandEnd) {
        const QByteArray line = std::exchange(line_, {});
        const bool framed = std::exchange(inCommand_, false);
        if (greeted_ && framed) {
            Answer(QString::fromLatin1(line));
        } else if (!greeted_ && !line.trimmed().isEmpty()) {
            greeted_ = true;
            Send(dialogue_.Greet());
        }
    } else if (line_.size() < kMaxLineLength) {
        // A longer line is cut at the limit, not refused.
        line_ += byte;
    }
}

void ClientLine::Answer(const QString& line)
{
    // The dialogue sees the command only when the timer fires. With this as context, a waiting
    // answer is dropped if the connection goes first.
    if (dialogue_.IsSendingImages())
        QTimer::singleShot(frameTime_, Qt::PreciseTimer, this,
                           [this, line] { Send(dialogue_.Answer(line)); });
    else
        Send(dialogue_.Answer(line));
}

void ClientLine::Send(const QByteArray& bytes)
{
    socket_.write(bytes);
    // Starting again restarts the wait, so it runs from the latest answer.
    if (dialogue_.AtSummary())
        summaryTimer_.start();
    else
        summaryTimer_.stop();
    // Closes only after the pending bytes have been written.
    if (dialogue_.Ended())
        socket_.disconnectFromHost();
}

} // namespace korva::host
