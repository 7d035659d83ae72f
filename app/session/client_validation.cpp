#include "app/session/client_validation.h"

#include "app/support/events.h"
#include "app/support/messages.h"
#include "app/support/programs.h"
#include "app/support/settings.h"
#include "app/support/validation_channel.h"
#include "platform/environment.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace korva {
namespace {

constexpr std::chrono::milliseconds kWatchInterval(50);

} // namespace

struct ClientValidation::Run {
    ClientIdBlock block;
    QLocalServer server;
    QLocalSocket* program = nullptr; // the server owns it
    Task task;
    QTimer watch;
};

ClientValidation::ClientValidation() = default;
ClientValidation::~ClientValidation() = default;

bool ClientValidation::Start()
{
    auto run = std::make_unique<Run>();
    const int socketName = NewChannelName();
    run->server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!run->block.IsOpen() || !run->server.listen(QString::number(socketName))) {
        const Text reason = run->block.IsOpen() ? Text::ValidationFailed : Text::ValidationOutOfResources;
        AppMessageBoxById(nullptr, reason, Text::None, BoxButtons::Ok, BoxIcon::Stop);
        return false;
    }

    const QString program = UserIni().String(kUserSettings, "Validation File", {}, kMaxPathLength);
    run->task = RunProgram(Format("%s -hwnd=%d -mem=%d", program, socketName, run->block.Name()),
                           "Client Validation");
    if (!run->task)
        return false;
    run->watch.callOnTimeout(this, &ClientValidation::LookForAnswer, Qt::QueuedConnection);
    run->watch.start(kWatchInterval);
    run_ = std::move(run);
    return true;
}

void ClientValidation::LookForAnswer()
{
    if (!run_)
        return;
    // Asked first, so that an answer sent just before the program's end is still read below.
    const bool running = run_->task.IsRunning();
    if (!run_->program) {
        run_->server.waitForNewConnection(0);
        run_->program = run_->server.nextPendingConnection();
    }
    if (run_->program)
        run_->program->waitForReadyRead(0);

    if (!run_->program || !run_->program->canReadLine()) {
        if (!running)
            Finish(kCancelledClientId);
        return;
    }
    const QByteArray line = run_->program->readLine();
    const auto kind = static_cast<ValidationAnswer>(line.front());
    if (kind == ValidationAnswer::InBlock)
        Finish(run_->block.Read());
    else if (kind == ValidationAnswer::InLine)
        Finish(QString::fromLatin1(line.mid(1).trimmed().left(kMaxClientIdLength)));
    else
        Finish(std::nullopt);
}

void ClientValidation::Finish(std::optional<QString> clientId)
{
    run_.reset();
    PostToFrame(UWM_CLIENTVALIDATION{std::move(clientId)});
}

} // namespace korva
