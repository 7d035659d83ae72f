// A TCP connection to ServerName at the port that Target names.
#pragma once

#include "comm/skeleton/handler.h"
#include "platform/descriptor.h"

namespace korva {

class SocketSlot : public Handler {
public:
    using Handler::Handler;

    CmcCode Init() override;
    CmcCode Open(const CmcOpenParams& params) override;
    CmcCount Read(std::span<char> buffer) override;
    CmcCode Send(QByteArrayView bytes) override;
    CmcCode GetStatus(ChcLineStatus& status) override;
    CmcCode Close() override;

private:
    void Poll() override;
    CmcCode Connect(const CmcOpenParams& params);

    Descriptor socket_;
    bool connected_ = false;
    std::chrono::seconds patience_{}; // for the connection to be made, and for room to send
};

} // namespace korva
