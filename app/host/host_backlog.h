// Counts what the host has sent that the client still holds, so that the line is read only while that is
// little and the transport holds the host back, as TCP's window does.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace korva {

class HostBacklog {
    class Ticket;

public:
    // Reading stops above this, and resumes once half of it has gone.
    static constexpr qsizetype kBound = 4 * 1024 * 1024;

    // Counts its bytes: a received block until it has been interpreted, a piece of print text until it has
    // been written or dropped. Copies share it, and the count ends when the last copy goes or when any copy
    // is released, since a copy that outlives its bytes' use (an event that ran a dialog, say) holds nothing
    // that the host is waiting for.
    class Share {
    public:
        Share() = default;

        explicit operator bool() const { return ticket_ != nullptr; }
        // For every copy, and only once.
        void Release() const;

    private:
        friend class HostBacklog;
        explicit Share(std::shared_ptr<Ticket> ticket) : ticket_(std::move(ticket)) {}

        std::shared_ptr<Ticket> ticket_;
    };

    // Called with true when the client holds more than the bound, and with false once it can take more.
    void SetHoldHandler(std::function<void(bool hold)> handler) { count_->onChange = std::move(handler); }

    [[nodiscard]] Share Hold(qsizetype bytes);
    qsizetype Bytes() const { return count_->bytes; }
    bool IsFull() const { return count_->full; }

private:
    struct Count {
        qsizetype bytes = 0;
        bool full = false;
        std::function<void(bool)> onChange;
    };

    // Shared with the tickets, which may outlive this: a posted block at exit.
    std::shared_ptr<Count> count_ = std::make_shared<Count>();
};

} // namespace korva
