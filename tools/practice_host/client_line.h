// The connection to one client: cuts its bytes into commands, and sends the dialogue's answers.
#pragma once

#include "tools/practice_host/dialogue.h"

#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace korva::host {

// A child of the socket, which it deletes when the connection ends.
class ClientLine : public QObject {
public:
    ClientLine(QTcpSocket& socket, const Content& content, SavedWork& saved,
               std::chrono::seconds summaryTime);

private:
    void Receive(char byte);
    void Send(const QByteArray& bytes);

    QTcpSocket& socket_;
    Dialogue dialogue_;
    QTimer summaryTimer_;
    QByteArray line_;
    bool greeted_ = false;
    bool inCommand_ = false;
};

} // namespace korva::host
