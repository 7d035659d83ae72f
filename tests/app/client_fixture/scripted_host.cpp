/*
 * Plays the host's end of the line over a local TCP socket and builds the screens that it sends.
 * The constructor listens first and then writes its port into the connection file, so a client
 * made afterwards dials here. Accept begins each call with fresh input and logon state, and Read
 * cuts what arrives into lines at CR: framed lines are queued for NextCommand, and the first other
 * line that is not blank counts as the logon and brings the greeting.
 */
#include "tests/app/client_fixture/scripted_host.h"

#include "platform/profile.h"
#include "tests/comm/fakes/peers.h"
#include "tests/support/testing.h"

#include <sys/socket.h>

namespace korva::test {
namespace {

// Pads with zeros but never cuts, so a count that needs more digits widens the field: 8 with two
// digits gives "08".
QByteArray Length(const QByteArray& bytes, int digits)
{
    return QByteArray::number(bytes.size()).rightJustified(digits, '0');
}

} // namespace

QByteArray Screen(const QByteArray& text, const QByteArrayList& fields)
{
    QByteArray header;
    // The field "104000000" has the code 1 and an eight-byte value, and goes out as "10804000000".
    for (const QByteArray& field : fields)
        header += field.left(1) + Length(field.mid(1), 2) + field.mid(1);
    if (!header.isEmpty())
        header = "\033S" + Length(header + '<', 4) + header + '<';
    return "\033L" + header + "\033C\r\n\r\n" + text + "\033H\033U";
}

ScriptedHost::ScriptedHost()
{
    InstallDrive();
    if (!server_.listen(QHostAddress::LocalHost) ||
        !Profile("C:\\KORVA\\COMM\\connections.ini").WriteInt("Connection1", "Target", Port()))
        qFatal("The scripted host could not be set up");
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
}

void ScriptedHost::Accept()
{
    socket_ = server_.nextPendingConnection();
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    input_.clear();
    // Commands of an earlier call stay queued; only the input and the logon start anew.
    loggedOn_ = closing_ = false;
    ++calls_;
    QObject::connect(socket_, &QTcpSocket::readyRead, [this] { Read(); });
    QObject::connect(socket_, &QTcpSocket::bytesWritten, [this] { ShutDownWhenSent(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
}

// The logon ends with the client-type identifier, which unlike a command has no frame.
void ScriptedHost::Read()
{
    input_ += socket_->readAll();
    for (qsizetype end; (end = input_.indexOf('\r')) >= 0;) {
        const QByteArray line = input_.left(end);
        input_.remove(0, end + 1);
        if (line.startsWith('\x02'))
            commands_ << QString::fromLatin1(line.mid(1));
        else if (!line.trimmed().isEmpty() && !std::exchange(loggedOn_, true))
            Send(greeting_);
    }
}

void ScriptedHost::Send(const QByteArray& bytes)
{
    ASSERT_TRUE(WaitFor([this] { return HasClient(); }));
    socket_->write(bytes);
    socket_->flush();
}

void ScriptedHost::DropLine()
{
    if (socket_)
        socket_->disconnectFromHost();
}

void ScriptedHost::CutLine()
{
    if (socket_)
        ResetConnection(*socket_);
}

void ScriptedHost::CloseItsSide()
{
    closing_ = true;
    ShutDownWhenSent();
}

void ScriptedHost::ShutDownWhenSent()
{
    // Shutting down while Qt still buffers bytes would lose them, so bytesWritten calls this again
    // until none are left.
    if (closing_ && socket_ && socket_->bytesToWrite() == 0)
        shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
}

QString ScriptedHost::NextCommand()
{
    return WaitFor([this] { return !commands_.isEmpty(); }) ? commands_.takeFirst() : "(nothing was sent)";
}

} // namespace korva::test
