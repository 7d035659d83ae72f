// The far ends of real connections, which answer as a test tells them to.
#pragma once

#include "platform/descriptor.h"
#include "platform/serial_port.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <deque>
#include <memory>

namespace korva::test {

// Has a name in a driver's section of WIN.INI lead to a port on the loopback interface.
void EnterEndpoint(const QString& section, const QString& name, int port, const QString& option = {});

// Resets a connection at once: a close would wait behind what the other side has not taken.
void ResetConnection(QAbstractSocket& socket);

// Works while the test dispatches events.
class ScriptedPeer {
public:
    virtual ~ScriptedPeer() = default;

    // Answers once, when the text has arrived and all earlier expectations have been met.
    void Expect(const QByteArray& text, const QByteArray& answer);
    // From now on, sends back every byte before any answer.
    void Echo() { echo_ = true; }
    // From now on, passes all bytes to and from a server on the loopback interface, called at the first of
    // them.
    void RelayTo(int port);
    const QByteArray& Received() const { return received_; }

    virtual void Send(const QByteArray& bytes) = 0;
    virtual void Disconnect() = 0;

protected:
    void OnData(const QByteArray& bytes);

private:
    std::deque<std::pair<QByteArray, QByteArray>> expected_;
    QByteArray received_;
    qsizetype answeredUpTo_ = 0;
    bool echo_ = false;
    int relayPort_ = 0;
    std::unique_ptr<QTcpSocket> relay_;
};

// A TCP server on the loopback interface, which talks to its latest client.
class LoopbackPeer : public ScriptedPeer {
public:
    // The greeting is sent to each client as soon as it connects.
    explicit LoopbackPeer(const QByteArray& greeting = {});

    int Port() const { return server_.serverPort(); }
    bool HasClient() const { return client_ && client_->state() == QAbstractSocket::ConnectedState; }

    void Send(const QByteArray& bytes) override;
    void Disconnect() override;
    // Resets the connection at once, whatever is still to be sent.
    void Reset();

private:
    QTcpServer server_;
    QPointer<QTcpSocket> client_;
};

// A port on the loopback interface that refuses connections.
class RefusingPort {
public:
    RefusingPort();

    int Port() const { return port_; }
    // From now on one connection is made and never read, and any further one gets no answer.
    void ListenWithoutAccepting() const;

private:
    Descriptor socket_;
    int port_ = 0;
};

// A modem on a pseudo-terminal, which it enters in WIN.INI as a COM port.
class PtyModem : public ScriptedPeer {
public:
    explicit PtyModem(int comPort = 1);

    const QString& DevicePath() const { return path_; }
    // From now on the port cannot send.
    void StopTaking() const;

    void Send(const QByteArray& bytes) override;
    // As if switched off: all its lines drop.
    void Disconnect() override;

private:
    Descriptor master_;
    Descriptor slave_; // held open, or the master would count as hung up between two users
    QString path_;
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

// The modem lines and error counters of a modem on a pseudo-terminal. A port sees a change of the lines some
// milliseconds after it was made, as a modem makes it some time after its command, and never before the port
// has read the lines as they were.
class ModemSignals : public LineSignals {
public:
    // For the ports on the device, while it exists.
    explicit ModemSignals(const QString& device, ChcLineStatus lines = kLineWorking);
    ~ModemSignals() override;

    // A modem reacts to a command after 20 ms, and takes longer over a reset.
    void Change(ChcLineStatus lines, std::chrono::milliseconds after = std::chrono::milliseconds(20));
    // One more error of that kind, such as CHC_FRAMING_ERROR.
    void Count(ChcLineStatus error);
    // Whether the port has seen every change and every error.
    bool IsSeen() const { return changes_.empty() && errorsSeen_; }
    // From now on the port can neither be read nor tell its lines, and is not hung up.
    void PullOut() { present_ = false; }

    ChcLineStatus ModemLines() override;
    ErrorCounts Errors() override;
    bool IsPresent() const override { return present_; }

private:
    struct Pending {
        ChcLineStatus lines;
        std::chrono::steady_clock::time_point due;
    };

    QString device_;
    ChcLineStatus lines_;
    bool linesSeen_ = false;
    std::deque<Pending> changes_;
    ErrorCounts errors_{};
    bool errorsSeen_ = true;
    bool present_ = true;
};

} // namespace korva::test
