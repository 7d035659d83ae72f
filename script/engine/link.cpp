/*
 * Runs the calls to the communications manager over one connection, which Init makes, Open opens
 * and Close drops. Open, Send and Break each hold a second reference to it while the manager
 * works, so that a Close that arrives meanwhile leaves it alive until they return. The last
 * reference to go closes the connection and cleans it up. Failures of these three go through
 * CheckManager, which also fills the error record.
 */
#include "script/engine/link.h"

#include <QByteArrayList>

namespace korva {

struct Link::Connection {
    ~Connection()
    {
        CMCCLOSE(id);
        CMCCLEANUP(id);
    }

    std::int16_t id;
    QByteArrayList outgoing; // the first is being sent
};

std::int16_t Link::Id() const
{
    return connection_ ? connection_->id : 0;
}

Result Link::Init(CmcInitParams params)
{
    CmcErrorInfo error{};
    if (const CmcCode code = CMCINIT(&params, &error); code != CmcCode::Ok) {
        const Result result(ComCode::InitFailed, code);
        Errors().ReportManagerError(error, result);
        return result;
    }
    connection_ = std::make_shared<Connection>();
    connection_->id = params.ConnectionId;
    return {};
}

Result Link::Open(const CmcOpenParams& params)
{
    const auto held = connection_;
    const Result result = CheckManager(CMCOPEN(held->id, &params), held->id, "CMCopen", ComCode::OpenFailed);
    if (!result.IsOk())
        Close();
    return result;
}

Result Link::Send(QByteArrayView bytes, const char* caller)
{
    const auto held = connection_;
    if (!held)
        return {ComCode::Failed, CmcCode::NotOpen};
    QByteArrayList& outgoing = held->outgoing;
    outgoing << bytes.toByteArray();
    // A send further up the stack is using the manager, and its loop will take these bytes too.
    // Success here means queued, not sent.
    if (outgoing.size() > 1)
        return {};

    for (; !outgoing.isEmpty(); outgoing.removeFirst()) {
        const QByteArray next = outgoing.first();
        if (const CmcCode code = CMCSEND(held->id, next.data(), next.size()); code != CmcCode::Ok) {
            // Entries left behind would make every later send queue up behind a loop that has
            // ended.
            outgoing.clear();
            return CheckManager(code, held->id, caller);
        }
    }
    return {};
}

Result Link::Break(std::int16_t milliseconds, const char* caller)
{
    const auto held = connection_;
    const std::int16_t id = Id();
    return CheckManager(CMCBREAK(id, milliseconds), id, caller);
}

std::optional<ChcLineStatus> Link::LineStatus() const
{
    ChcLineStatus status = 0;
    const CmcCode code = connection_ ? CMCLINE_STATUS(connection_->id, &status) : CmcCode::NotOpen;
    if (code == CmcCode::Busy)
        return std::nullopt;
    return code == CmcCode::Ok ? status : 0;
}

Result CheckManager(CmcCode managerCode, std::int16_t id, const char* caller, ComCode code)
{
    if (managerCode == CmcCode::Ok)
        return {};
    const Result result(code, managerCode);
    Errors().setGlobErrorInfoFromCMC(id, caller, result);
    return result;
}

} // namespace korva
