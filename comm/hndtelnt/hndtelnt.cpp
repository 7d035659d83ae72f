// HNDTELNT: the handler library for Telnet, which is TCP with a filter in each direction.
#include "comm/hndsock/socket_slot.h"
#include "comm/hndtelnt/telnet_filter.h"
#include "comm/skeleton/entry_points.h"

#include <algorithm>

namespace korva {
namespace {

class TelnetSlot : public SocketSlot {
public:
    using SocketSlot::SocketSlot;

    CmcCount Read(std::span<char> buffer) override
    {
        if (undelivered_.isEmpty()) {
            const CmcCount received = SocketSlot::Read(buffer);
            if (received <= 0)
                return received;
            undelivered_ = filter_.Filter(buffer.first(received));
            // The data are good even if the replies cannot be sent: the next read finds the broken
            // connection.
            SocketSlot::Send(filter_.TakeReplies());
        }
        const qsizetype count = std::min<qsizetype>(undelivered_.size(), buffer.size());
        std::copy_n(undelivered_.cbegin(), count, buffer.begin());
        undelivered_.remove(0, count);
        return count;
    }

    CmcCode Send(QByteArrayView bytes) override { return SocketSlot::Send(TelnetFilter::Escape(bytes)); }

private:
    TelnetFilter filter_;
    QByteArray undelivered_; // an IAC held back from the read before can make the data outgrow the buffer
};

} // namespace

CmcCode CHCINIT(CmcConnection* block)
{
    static constexpr HandlerIdentity kIdentity{"KV TELNET/WINSOCKETS DLL", "../../hndsock/src/chcsocks"};
    return InitHandler<TelnetSlot>(*block, kIdentity);
}

} // namespace korva
