// The connection to one client: cuts its bytes into commands, and sends the dialogue's answers.
#pragma once

#include "tools/practice_host/dialogue.h"

#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace korva::host {

struct Pace {
    std::chrono::seconds summary;    // how long the session summary waits for an ID
    std::chrono::milliseconds frame; // how long an image frame takes, as if the line were slow
};

// A child of the socket, which it deletes when the connection ends.
class ClientLine : public QObject {
public:
    ClientLine(QTcpSocket& socket, const Content& content, SavedWork& saved, Pace pace);

private:
    void Receive(char byte);
    void Answer(const QString& line);
    void Send(const QByteArray& bytes);

    QTcpSocket& socket_;
    Dialogue dialogue_;
    std::chrono::milliseconds frameTime_;
    QTimer summaryTimer_;
    QByteArray line_;
    bool greeted_ = false;
    bool inCommand_ = false;
};

} // namespace korva::host
