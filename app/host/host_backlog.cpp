/*
 * Each ticket adds its bytes to a shared count when made and takes them off once, and the handler
 * hears only of the two changes: full above the bound, free again at half of it.
 */
#include "app/host/host_backlog.h"

#include <utility>

namespace korva {

class HostBacklog::Ticket {
public:
    Ticket(std::shared_ptr<Count> count, qsizetype bytes) : count_(std::move(count)), bytes_(bytes)
    {
        count_->bytes += bytes_;
        if (!count_->full && count_->bytes > kBound) {
            count_->full = true;
            if (count_->onChange)
                count_->onChange(true);
        }
    }

    ~Ticket() { Release(); }

    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

    void Release()
    {
        if (bytes_ == 0)
            return;
        // Setting bytes_ to 0 makes a second run, such as the destructor's after an early release,
        // return at once.
        count_->bytes -= std::exchange(bytes_, 0);
        if (count_->full && count_->bytes <= kBound / 2) {
            count_->full = false;
            if (count_->onChange)
                count_->onChange(false);
        }
    }

private:
    std::shared_ptr<Count> count_;
    qsizetype bytes_;
};

void HostBacklog::Share::Release() const
{
    if (ticket_)
        ticket_->Release();
}

HostBacklog::Share HostBacklog::Hold(qsizetype bytes)
{
    return Share(std::make_shared<Ticket>(count_, bytes));
}

} // namespace korva
