// The messages that the program's windows post to one another. The order in which they arrive is behaviour.
//
// A message is a plain struct with a kType of its own; those that carry a folder's own types are declared
// there.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include <optional>

namespace korva {

template <typename Message>
struct MessageEvent : QEvent {
    explicit MessageEvent(Message posted)
        : QEvent(static_cast<Type>(Message::kType)), message(std::move(posted))
    {
    }

    Message message;
};

// Null when the event is something else.
template <typename Message>
Message* As(QEvent* event)
{
    return event->type() == Message::kType ? &static_cast<MessageEvent<Message>*>(event)->message : nullptr;
}

template <typename Message>
void Post(QObject& receiver, Message message)
{
    QCoreApplication::postEvent(&receiver, new MessageEvent<Message>(std::move(message)));
}

// Null while there is no main frame.
QObject* Frame();

template <typename Message>
void PostToFrame(Message message)
{
    if (QObject* frame = Frame())
        Post(*frame, std::move(message));
}

// To the active MDI child, after the main window was hidden and shown again.
struct UWM_SETFOCUSCHILD {
    static constexpr int kType = 0x48D;
};

enum class AfterDisconnect { CloseIfConfigured, StayOpen };

// To the main frame. Post it with RequestDisconnect.
struct UWM_DISCONNECT {
    static constexpr int kType = 0x496;
    AfterDisconnect after;
};

// From now on the loss of the line is expected, and is not reported.
void RequestDisconnect(AfterDisconnect after = AfterDisconnect::CloseIfConfigured);

// To the main frame, which passes it on to the session window.
struct UWM_CLIENTVALIDATION {
    static constexpr int kType = 0x500;
    std::optional<QString> clientId; // nothing when the validation program failed
};

} // namespace korva
