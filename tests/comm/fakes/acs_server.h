// The server's side of the ACS dialogue, on the loopback interface.
#pragma once

#include "tests/comm/fakes/peers.h"

#include <QUdpSocket>

namespace korva::test {

// Enters itself in WIN.INI. As a peer it is the host at the far end of the server's line.
class AcsServer : public ScriptedPeer {
public:
    static constexpr char kName[] = "ACS1";

    AcsServer();

    void Send(const QByteArray& bytes) override;
    // Says that the line is down.
    void Disconnect() override;
    void SendMessage(const QByteArray& message);
    // Ends the session without a word.
    void Crash() { session_.abort(); }

    // How it answers a connect request: with these datagrams, then perhaps with a call, and in the end with
    // this.
    QByteArrayList datagrams;
    bool callsBack = true;
    QByteArray greeting = QByteArray::fromHex("0007 EF04 030100");
    QByteArray lineResult = QByteArray::fromHex("0007 EF03 030500"); // the answer to the start message

    QByteArray clientName;
    QByteArray request;
    QByteArrayList messages; // of the session

private:
    void OnRequest();
    void OnSessionBytes();

    QUdpSocket socket_;
    QTcpSocket session_;
    QByteArray unread_;
};

} // namespace korva::test
