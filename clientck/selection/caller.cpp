#include "clientck/selection/caller.h"

#include "clientck/selection/client_messages.h"

namespace korva {
namespace {

// The number after "-name=" or "/name=", the name being all in lower or all in upper case.
std::optional<int> SwitchValue(const QString& argument, const QString& name)
{
    for (const QString& form : {'-' + name, '/' + name, '-' + name.toUpper(), '/' + name.toUpper()}) {
        if (argument.startsWith(form + '='))
            return LeadingNumber(argument.mid(form.size() + 1));
    }
    return std::nullopt;
}

} // namespace

bool Caller::ParseCommandLine(const QStringList& arguments)
{
    const auto socketName = SwitchValue(arguments.value(0), "hwnd");
    if (!socketName)
        return ShowClientMessage(ClientText::BadCommandLine);
    socketName_ = *socketName;
    blockName_ = SwitchValue(arguments.value(1), "mem").value_or(0);

    if (socketName_ == 0) {
        ShowClientMessage(ClientText::InvalidWindow);
    } else {
        socket_.connectToServer(QString::number(socketName_));
        connect(&socket_, &QLocalSocket::disconnected, this, &Caller::Left);
    }
    return true;
}

bool Caller::SendClientId(const QString& id)
{
    if (socketName_ == 0)
        return ShowClientMessage(ClientText::AnswerNotSent);
    const bool delivered = blockName_ == 0
                               ? Send(ValidationAnswer::InLine, id)
                               : ClientIdBlock(blockName_).Write(id) && Send(ValidationAnswer::InBlock);
    return delivered || ShowClientMessage(ClientText::AnswerNotDelivered);
}

void Caller::SendFailure()
{
    Send(ValidationAnswer::Failed);
}

bool Caller::Send(ValidationAnswer kind, const QString& text)
{
    if (!socket_.waitForConnected())
        return false;
    socket_.write(static_cast<char>(kind) + text.toLatin1() + '\n');
    return socket_.waitForBytesWritten();
}

} // namespace korva
