#include "tests/comm/fakes/peers.h"

#include "platform/profile.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace korva::test {

void EnterEndpoint(const QString& section, const QString& name, int port, const QString& option)
{
    WinIni().Write(section, name,
                   "127.0.0.1:" + QString::number(port) + (option.isEmpty() ? "" : ',' + option));
}

void ResetConnection(QAbstractSocket& socket)
{
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    socket.abort();
}

void ScriptedPeer::Expect(const QByteArray& text, const QByteArray& answer)
{
    expected_.emplace_back(text, answer);
}

void ScriptedPeer::RelayTo(int port)
{
    relayPort_ = port;
    relay_ = std::make_unique<QTcpSocket>();
    QObject::connect(relay_.get(), &QTcpSocket::readyRead, [this] { Send(relay_->readAll()); });
}

void ScriptedPeer::OnData(const QByteArray& bytes)
{
    if (relay_) {
        if (relay_->state() == QAbstractSocket::UnconnectedState)
            relay_->connectToHost(QHostAddress::LocalHost, relayPort_);
        relay_->write(bytes);
    }
    received_ += bytes;
    if (echo_)
        Send(bytes);
    while (!expected_.empty()) {
        const auto [text, answer] = expected_.front();
        const qsizetype start = received_.indexOf(text, answeredUpTo_);
        if (start < 0)
            return;
        answeredUpTo_ = start + text.size();
        expected_.pop_front();
        Send(answer);
    }
}

LoopbackPeer::LoopbackPeer(const QByteArray& greeting)
{
    if (!server_.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on the loopback interface");
    QObject::connect(&server_, &QTcpServer::newConnection, [this, greeting] {
        QTcpSocket* client = client_ = server_.nextPendingConnection();
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { OnData(client->readAll()); });
        Send(greeting);
    });
}

void LoopbackPeer::Send(const QByteArray& bytes)
{
    if (!HasClient())
        return;
    client_->write(bytes);
    client_->flush();
}

void LoopbackPeer::Disconnect()
{
    if (client_)
        client_->disconnectFromHost();
}

void LoopbackPeer::Reset()
{
    if (client_)
        ResetConnection(*client_);
}

RefusingPort::RefusingPort() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_.Number(), generic, size) != 0 || getsockname(socket_.Number(), generic, &size) != 0)
        qFatal("cannot reserve a port");
    port_ = ntohs(address.sin_port);
}

void RefusingPort::ListenWithoutAccepting() const
{
    listen(socket_.Number(), 0);
}

PtyModem::PtyModem(int comPort) : master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    if (!master_ || unlockpt(master_.Number()) != 0)
        qFatal("cannot make a pseudo-terminal");
    path_ = ptsname(master_.Number());
    slave_ = Descriptor(open(qPrintable(path_), O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios mode{};
    tcgetattr(slave_.Number(), &mode);
    cfmakeraw(&mode);
    tcsetattr(slave_.Number(), TCSANOW, &mode);
    WinIni().Write("ports", "COM" + QString::number(comPort), path_);

    notifier_.setSocket(master_.Number());
    notifier_.setEnabled(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
        char bytes[4096];
        if (const ssize_t count = read(master_.Number(), bytes, sizeof bytes); count > 0)
            OnData(QByteArray(bytes, count));
    });
}

void PtyModem::StopTaking() const
{
    tcflow(slave_.Number(), TCOOFF);
}

void PtyModem::Send(const QByteArray& bytes)
{
    master_.WriteAll(bytes, std::chrono::minutes(1));
}

void PtyModem::Disconnect()
{
    notifier_.setEnabled(false);
    master_.Close();
}

ModemSignals::ModemSignals(const QString& device, ChcLineStatus lines) : device_(device), lines_(lines)
{
    SerialPort::TakeLinesFrom(device_, this);
}

ModemSignals::~ModemSignals()
{
    SerialPort::TakeLinesFrom(device_, nullptr);
}

void ModemSignals::Change(ChcLineStatus lines, std::chrono::milliseconds after)
{
    changes_.push_back({lines, std::chrono::steady_clock::now() + after});
}

void ModemSignals::Count(ChcLineStatus error)
{
    ++errors_[std::ranges::find(kErrorBits, error) - kErrorBits.begin()];
    errorsSeen_ = false;
}

ChcLineStatus ModemSignals::ModemLines()
{
    if (linesSeen_ && !changes_.empty() && changes_.front().due <= std::chrono::steady_clock::now()) {
        lines_ = changes_.front().lines;
        changes_.pop_front();
    }
    linesSeen_ = true;
    return lines_;
}

LineSignals::ErrorCounts ModemSignals::Errors()
{
    errorsSeen_ = true;
    return errors_;
}

} // namespace korva::test
