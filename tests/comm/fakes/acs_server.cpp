#include "tests/comm/fakes/acs_server.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QtEndian>

namespace korva::test {
namespace {

constexpr int kNameSize = 16;
constexpr int kLengthSize = 4;
constexpr int kHeaderSize = 4;

template <typename Length>
QByteArray LengthOf(qsizetype size)
{
    QByteArray bytes(sizeof(Length), '\0');
    qToBigEndian<Length>(size, bytes.data());
    return bytes;
}

} // namespace

AcsServer::AcsServer()
{
    if (!socket_.bind(QHostAddress::LocalHost))
        qFatal("cannot bind to the loopback interface");
    EnterEndpoint("NetBIOS", kName, socket_.localPort());
    QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { OnRequest(); });
    QObject::connect(&session_, &QTcpSocket::readyRead, [this] { OnSessionBytes(); });
}

void AcsServer::Send(const QByteArray& bytes)
{
    SendMessage(LengthOf<quint16>(bytes.size() + kHeaderSize) + "\xef\x0b" + bytes);
}

void AcsServer::Disconnect()
{
    SendMessage(QByteArray::fromHex("0007 EF0E 030500"));
}

void AcsServer::SendMessage(const QByteArray& message)
{
    session_.write(LengthOf<quint32>(message.size()) + message);
}

void AcsServer::OnRequest()
{
    const QNetworkDatagram datagram = socket_.receiveDatagram();
    const QByteArray bytes = datagram.data();
    clientName = bytes.left(kNameSize);
    request = bytes.mid(kNameSize + sizeof(quint16));
    for (const QByteArray& answer : std::as_const(datagrams))
        socket_.writeDatagram(datagram.makeReply(answer));
    if (!callsBack)
        return;
    // A little later, so that the datagrams are seen first.
    QTimer::singleShot(50, &session_, [this, port = qFromBigEndian<quint16>(bytes.constData() + kNameSize)] {
        session_.abort();
        session_.connectToHost(QHostAddress::LocalHost, port);
        SendMessage(greeting);
    });
}

void AcsServer::OnSessionBytes()
{
    unread_ += session_.readAll();
    while (unread_.size() >= kLengthSize) {
        const qsizetype size = qFromBigEndian<quint32>(unread_.constData());
        if (unread_.size() < kLengthSize + size)
            return;
        const QByteArray message = unread_.mid(kLengthSize, size);
        unread_.remove(0, kLengthSize + size);
        messages << message;
        if (message.mid(2, 2) == "\xef\x05")
            SendMessage(lineResult);
        else if (message.mid(2, 2) == "\xef\x0b")
            OnData(message.mid(kHeaderSize));
    }
}

} // namespace korva::test
