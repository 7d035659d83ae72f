#include "comm/skeleton/entry_points.h"

#include "include/text_field.h"

namespace korva {
namespace {

constexpr int kNoFreeSlotNumber = 12;

// Every library carries its own copy of this file, and so counts its own connections.
int slotsInUse = 0;

} // namespace

CmcCode TakeSlot(CmcConnection& block, const HandlerIdentity& identity, HandlerFactory make)
{
    SetField(block.ErrorInfo.Component, identity.banner);
    if (slotsInUse == kMaxConnections)
        return ReportFault(block, identity, {kNoFreeSlotNumber, identity.slotCheck, CmcCode::NoFreeSlot}, 0,
                           __LINE__);

    std::unique_ptr<Handler> handler = make(block, identity);
    if (const CmcCode code = handler->Init(); code != CmcCode::Ok) {
        block.ReceiveBuffer = nullptr;
        return code;
    }
    block.HandlerSlot = handler.release();
    ++slotsInUse;
    return CmcCode::Ok;
}

CmcCode CHCOPEN(CmcConnection* block, const CmcOpenParams* params)
{
    return Handler::Of(*block).Open(*params);
}

CmcCount CHCRECEIVE(CmcConnection* block, char* buffer, std::int16_t length)
{
    return Handler::Of(*block).Read(std::span(buffer, length));
}

CmcCode CHCSEND(CmcConnection* block, const char* data, std::int16_t length)
{
    return Handler::Of(*block).Send(QByteArrayView(data, length));
}

CmcCode CHCLINE_STATUS(CmcConnection* block, ChcLineStatus* status)
{
    const CmcCode code = Handler::Of(*block).GetStatus(*status);
    if (code == CmcCode::Ok)
        block->LastLineStatus = *status;
    return code;
}

CmcCode CHCCLOSE(CmcConnection* block)
{
    Handler& handler = Handler::Of(*block);
    handler.StopPolling();
    return handler.Close();
}

CmcCode CHCCLEANUP(CmcConnection* block)
{
    Handler& handler = Handler::Of(*block);
    handler.StopPolling();
    const CmcCode code = handler.Cleanup();
    handler.Retire();
    --slotsInUse;
    return code;
}

CmcCode CHCBREAK(CmcConnection* block, std::int16_t milliseconds)
{
    return Handler::Of(*block).Break(std::chrono::milliseconds(static_cast<std::uint16_t>(milliseconds)));
}

} // namespace korva
