// Hands received blocks to their interpreter strictly in order, also when it opens a dialog and more arrive.
#pragma once

#include "app/host/host_backlog.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>

namespace korva {

class BlockQueue : public QObject {
public:
    // Takes at least some bytes from the front of the view, or changes mode so that the next call does.
    using Interpreter = std::function<void(QByteArrayView&)>;

    explicit BlockQueue(Interpreter interpreter) : interpret_(std::move(interpreter)) {}

    // The block counts against the backlog until it has been interpreted.
    void Push(const QByteArray& block, HostBacklog::Share held);
    // For the interpreter: the events that it has posted are dispatched before it sees another byte.
    void Yield();
    // Calls back once every byte so far has been interpreted and the events posted by that are dispatched.
    void WhenEmpty(std::function<void()> callback);
    // Drops what is waiting, the rest of the block in hand too.
    void Clear();

    // Whether the interpreter is held up in a dialog with nothing waiting behind it.
    bool IsHeldAtEnd() const { return running_ && rest_.isEmpty() && blocks_.empty(); }

private:
    void Run();

    struct Block {
        QByteArray bytes;
        HostBacklog::Share held;
    };

    Interpreter interpret_;
    std::deque<Block> blocks_;
    Block current_;
    QByteArrayView rest_; // of current_
    std::function<void()> whenEmpty_;
    bool running_ = false;
    bool yielding_ = false;
};

} // namespace korva
