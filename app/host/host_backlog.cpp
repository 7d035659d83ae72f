#include "app/host/host_backlog.h"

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

    ~Ticket()
    {
        count_->bytes -= bytes_;
        if (count_->full && count_->bytes <= kBound / 2) {
            count_->full = false;
            if (count_->onChange)
                count_->onChange(false);
        }
    }

    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;

private:
    std::shared_ptr<Count> count_;
    qsizetype bytes_;
};

HostBacklog::Share HostBacklog::Hold(qsizetype bytes)
{
    return std::make_shared<const Ticket>(count_, bytes);
}

} // namespace korva
