/*
 * Feeds queued blocks to the interpreter one at a time. All interpreting happens in Run, which
 * Push, WhenEmpty and the end of a yield start; it loops until the queue is empty or the
 * interpreter yields.
 */
#include "app/host/block_queue.h"

namespace korva {

void BlockQueue::Push(const QByteArray& block, HostBacklog::Share held)
{
    blocks_.push_back({block, std::move(held)});
    Run();
}

void BlockQueue::Yield()
{
    if (std::exchange(yielding_, true))
        return;
    const auto resume = [this] {
        yielding_ = false;
        Run();
    };
    QMetaObject::invokeMethod(this, resume, Qt::QueuedConnection);
}

void BlockQueue::WhenEmpty(std::function<void()> callback)
{
    whenEmpty_ = std::move(callback);
    Run();
}

void BlockQueue::Clear()
{
    for (const Block& block : blocks_)
        block.held.Release();
    blocks_.clear();
    rest_ = {};
    current_.held.Release();
    whenEmpty_ = {};
}

void BlockQueue::Run()
{
    // A dialog in the interpreter may dispatch events that push more; the loop already on the
    // stack takes them up.
    if (running_)
        return;
    running_ = true;
    while (!yielding_ && !(rest_.isEmpty() && blocks_.empty())) {
        if (rest_.isEmpty()) {
            // rest_ is empty here, so no view into the old bytes is left.
            current_ = std::move(blocks_.front());
            blocks_.pop_front();
            rest_ = current_.bytes;
        } else {
            interpret_(rest_);
            // What is read from the line next may take its place.
            if (rest_.isEmpty())
                current_.held.Release();
        }
    }
    running_ = false;
    if (!yielding_ && whenEmpty_)
        std::exchange(whenEmpty_, {})();
}

} // namespace korva
