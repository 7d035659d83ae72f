// A host that sends exactly the bytes that a test gives it, and keeps the commands that it gets.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace korva::test {

// A whole screen, with a header when there are fields. These are a code and a value each, as in "104000000"
// for a CsmStateInfo.
QByteArray Screen(const QByteArray& text, const QByteArrayList& fields = {});

// Installs drive C: if need be, and points its primary connection at itself.
class ScriptedHost {
public:
    ScriptedHost();

    quint16 Port() const { return server_.serverPort(); }
    // Whether a client has logged on and is still there.
    bool HasClient() const { return socket_ && loggedOn_; }
    int Calls() const { return calls_; }
    // Sent as soon as a client has logged on.
    void SetGreeting(const QByteArray& bytes) { greeting_ = bytes; }

    void Send(const QByteArray& bytes);
    // Closes the socket, after what has been sent.
    void DropLine();
    // Resets the connection at once, whatever is still to be sent.
    void CutLine();
    // Shuts down the sending side once the system has taken all that Send was given, and goes on reading.
    void CloseItsSide();
    // What Send has taken that the system has not yet accepted for the client.
    qint64 Unsent() const { return socket_ ? socket_->bytesToWrite() : 0; }

    // Waits for the client's next command, and gives it without its framing.
    QString NextCommand();
    // Those that have arrived and that NextCommand has not given.
    const QStringList& WaitingCommands() const { return commands_; }

private:
    void Accept();
    void Read();
    void ShutDownWhenSent();

    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    QByteArray greeting_;
    QByteArray input_;
    QStringList commands_;
    bool loggedOn_ = false;
    bool closing_ = false;
    int calls_ = 0;
};

} // namespace korva::test
