// The engine's connection through the communications manager.
#pragma once

#include "script/engine/scrputil.h"

#include <memory>
#include <optional>

namespace korva {

// A handler may dispatch events inside a call, and the manager refuses a second call meanwhile. So a send
// that arrives then is queued behind the running one, and a close takes effect when the running call has
// returned. Failures are reported in the error record, under the name of the caller.
class Link {
public:
    // 0 without a connection.
    std::int16_t Id() const;

    Result Init(CmcInitParams params);
    // A failure gives up the connection.
    Result Open(const CmcOpenParams& params);
    Result Send(QByteArrayView bytes, const char* caller);
    Result Break(std::int16_t milliseconds, const char* caller);
    // 0 when the handler cannot read it, since a line whose status cannot be read is gone. Nothing when the
    // manager cannot ask, while it is inside another call.
    std::optional<ChcLineStatus> LineStatus() const;
    void Close() { connection_.reset(); }

private:
    struct Connection;

    std::shared_ptr<Connection> connection_;
};

// Nothing for success, otherwise `code` with the manager's own in the high word and its report in the record.
Result CheckManager(CmcCode managerCode, std::int16_t id, const char* caller, ComCode code = ComCode::Failed);

} // namespace korva
