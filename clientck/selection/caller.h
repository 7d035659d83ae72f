// The main program, as the command line names it.
#pragma once

#include "app/support/validation_channel.h"

#include <QLocalSocket>

namespace korva {

class Caller : public QObject {
    Q_OBJECT

public:
    // False, after a message, unless the first argument names the caller.
    bool ParseCommandLine(const QStringList& arguments);

    // False, after a message, when the id cannot reach the caller.
    bool SendClientId(const QString& id);
    void SendFailure();

signals:
    // The caller no longer waits for an answer.
    void Left();

private:
    bool Send(ValidationAnswer kind, const QString& text = {});

    QLocalSocket socket_;
    int socketName_ = 0;
    int blockName_ = 0;
};

} // namespace korva
