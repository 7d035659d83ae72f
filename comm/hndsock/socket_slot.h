// A TCP connection to ServerName at the port that Target names.
#pragma once

#include "comm/skeleton/handler.h"
#include "platform/drivers/tcp_circuit.h"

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

    TcpCircuit circuit_;
    std::chrono::seconds patience_{}; // for the connection to be made, and for room to send
};

} // namespace korva
