#include "include/connmgr.h"

#include "comm/manager/error_texts.h"
#include "include/text_field.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/module.h"
#include "platform/profile.h"
#include "platform/text.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <string>

namespace korva {
namespace {

constexpr std::int16_t kSmallestBuffer = 64;
constexpr std::int16_t kLargestBuffer = 4096;
constexpr char kNone[] = "NONE";
constexpr char kSourceFile[] = "connmgr";

struct Connection {
    CmcConnection block{};
    Module handler;
};

std::array<Connection, kMaxConnections> connections;
QString iniPath; // of the last CMCINIT
bool initRunning = false;

void ClearReport(CmcErrorInfo& error)
{
    error.ExtendedError = 0;
    error.LineNumber = 0;
    SetField(error.SourceFile, kNone);
    SetField(error.FunctionName, kNone);
    SetField(error.Message, kNone);
}

void Release(Connection& connection)
{
    connection = {};
    ClearReport(connection.block.ErrorInfo);
    SetField(connection.block.ErrorInfo.Component, kNone);
}

// The manager's error numbers are the magnitudes of its codes.
CmcCode Report(CmcErrorInfo& error, CmcCode code, const char* function = "", int extended = 0,
               int line = __builtin_LINE())
{
    error.ExtendedError = extended;
    error.LineNumber = line;
    SetField(error.FunctionName, function);
    SetField(error.SourceFile, kSourceFile);
    SetField(error.Message, std::to_string(-AsCount(code)));
    return code;
}

CmcCode Refuse(CmcConnection& block, CmcCode code, int line = __builtin_LINE())
{
    SetField(block.ErrorInfo.Component, "CMC DLL");
    return Report(block.ErrorInfo, code, kNone, 0, line);
}

void Finish(CmcErrorInfo& error, CmcOperation operation, std::int16_t result)
{
    if (result < 0)
        LookupErrorText(error, iniPath);
    error.Operation = operation;
    error.OperationDone = -operation;
    error.Result = result;
}

// The frame of every call on a connection. `work` runs only when the block has the required flag.
template <typename Work, typename Result = std::invoke_result_t<Work, CmcConnection&>>
Result Call(std::int16_t id, CmcOperation operation, std::uint16_t required, Work work)
{
    if (id < 1 || id > kMaxConnections)
        return static_cast<Result>(CmcCode::InvalidId);
    CmcConnection& block = connections[id - 1].block;
    if (block.Busy)
        return static_cast<Result>(CmcCode::Busy);

    const QScopedValueRollback busy(block.Busy, true);
    block.ErrorInfo.Operation = operation;
    block.ErrorInfo.OperationDone = 0;
    const CmcCode refusal = required == CmcConnection::kOpen ? CmcCode::NotOpen : CmcCode::NotInitialised;
    const Result result = block.Flags & required ? work(block) : static_cast<Result>(Refuse(block, refusal));
    Finish(block.ErrorInfo, operation, static_cast<std::int16_t>(result));
    return result;
}

bool FindIni(const CmcInitParams& params)
{
    const QString directory = DecodeText(FieldText(params.Directory));
    iniPath = JoinPath(directory, kConnMgrIni);
    if (!directory.endsWith('\\') && !ReadFile(iniPath))
        iniPath.clear();
    return !iniPath.isEmpty();
}

bool BindEntryPoints(const Module& handler, CmcConnection& block)
{
    return handler.Bind(block.CHCinit, "CHCinit") && handler.Bind(block.CHCopen, "CHCopen") &&
           handler.Bind(block.CHCreceive, "CHCreceive") && handler.Bind(block.CHCsend, "CHCsend") &&
           handler.Bind(block.CHCclose, "CHCclose") && handler.Bind(block.CHCcleanup, "CHCcleanup") &&
           handler.Bind(block.CHCbreak, "CHCbreak") && handler.Bind(block.CHCline_status, "CHCline_status");
}

CmcCode StartHandler(Connection& connection, CmcInitParams& params, CmcErrorInfo& error)
{
    auto& [block, handler] = connection;
    const QString key = "CONN_" + QString::number(static_cast<int>(params.ConnectionType));
    handler = Module(Profile(iniPath).String("CONNECTION", key, "No DLL."));
    if (!handler)
        return Report(error, CmcCode::HandlerNotLoaded, "LoadLibrary", static_cast<int>(handler.LoadError()));

    block.ReceiveSize = params.ReceiveSize = std::clamp(params.ReceiveSize, kSmallestBuffer, kLargestBuffer);
    block.SendSize = params.SendSize = std::clamp(params.SendSize, kSmallestBuffer, kLargestBuffer);
    if (!BindEntryPoints(handler, block))
        return Report(error, CmcCode::EntryPointMissing, "GetProcAddress");

    block.NotifyCallback = params.NotifyCallback;
    const QScopedValueRollback<const char*> directory(block.Directory, params.Directory);
    const CmcCode code = block.CHCinit(&block);
    if (code != CmcCode::Ok)
        error = block.ErrorInfo;
    return code;
}

CmcCode Initialise(CmcInitParams* params, CmcErrorInfo& error)
{
    if (initRunning)
        return Report(error, CmcCode::Busy);
    const QScopedValueRollback running(initRunning, true);

    const auto connection = std::ranges::find(connections, 0, [](auto& each) { return each.block.Flags; });
    if (connection == connections.end())
        return Report(error, CmcCode::NoFreeConnection);
    if (!params)
        return Report(error, CmcCode::InvalidArgument);
    if (!FindIni(*params))
        return Report(error, CmcCode::IniNotReadable);

    Release(*connection);
    if (const CmcCode code = StartHandler(*connection, *params, error); code != CmcCode::Ok) {
        Release(*connection);
        return code;
    }
    CmcConnection& block = connection->block;
    block.InitParams = *params;
    block.ConnectionId = params->ConnectionId = connection - connections.begin() + 1;
    block.Flags = CmcConnection::kInitialised;
    return CmcCode::Ok;
}

bool IsValid(const CmcOpenParams& params)
{
    return IsUpTo(params.Baud, BaudRate::B256000) && IsUpTo(params.Parity, Parity::None) &&
           IsUpTo(params.DataBits, DataBits::Eight) && IsUpTo(params.StopBits, StopBits::Two);
}

} // namespace

CmcCode CMCINIT(CmcInitParams* params, CmcErrorInfo* error)
{
    if (!error)
        return CmcCode::InvalidArgument;
    ClearReport(*error);
    SetField(error->Component, "KV CMC DLL");
    SetField(error->SourceFile, kSourceFile);
    const CmcCode code = Initialise(params, *error);
    Finish(*error, CMC_OP_INIT, AsCount(code));
    return code;
}

CmcCode CMCOPEN(std::int16_t id, const CmcOpenParams* params)
{
    return Call(id, CMC_OP_OPEN, CmcConnection::kInitialised, [&](CmcConnection& block) {
        if (block.Flags & CmcConnection::kOpen)
            return Refuse(block, CmcCode::Busy);
        if (!params || !IsValid(*params))
            return Refuse(block, CmcCode::InvalidArgument);
        const CmcCode code = block.CHCopen(&block, params);
        if (code == CmcCode::Ok) {
            block.Flags |= CmcConnection::kOpen;
            block.OpenParams = *params;
        }
        return code;
    });
}

CmcCount CMCRECEIVE(std::int16_t id, char* buffer, std::int16_t length)
{
    return Call(id, CMC_OP_RECEIVE, CmcConnection::kOpen, [&](CmcConnection& block) {
        if (block.NotifyCallback)
            return AsCount(Refuse(block, CmcCode::CallbackRegistered));
        if (length > block.ReceiveSize || length <= 0 || !buffer)
            return AsCount(Refuse(block, CmcCode::InvalidReceive));
        return block.CHCreceive(&block, buffer, length);
    });
}

CmcCode CMCSEND(std::int16_t id, const char* data, std::int16_t length)
{
    return Call(id, CMC_OP_SEND, CmcConnection::kOpen, [&](CmcConnection& block) {
        if (length > block.SendSize)
            return Refuse(block, CmcCode::SendTooLong);
        if (length <= 0 || !data)
            return Refuse(block, CmcCode::InvalidArgument);
        return block.CHCsend(&block, data, length);
    });
}

CmcCode CMCLINE_STATUS(std::int16_t id, ChcLineStatus* status)
{
    return Call(id, CMC_OP_LINE_STATUS, CmcConnection::kOpen, [&](CmcConnection& block) {
        return status ? block.CHCline_status(&block, status) : Refuse(block, CmcCode::InvalidArgument);
    });
}

CmcCode CMCCLOSE(std::int16_t id)
{
    return Call(id, CMC_OP_CLOSE, CmcConnection::kOpen, [](CmcConnection& block) {
        const CmcCode code = block.CHCclose(&block);
        if (code == CmcCode::Ok)
            block.Flags &= ~CmcConnection::kOpen;
        return code;
    });
}

CmcCode CMCCLEANUP(std::int16_t id)
{
    bool cleaned = false;
    const CmcCode code = Call(id, CMC_OP_CLEANUP, CmcConnection::kInitialised, [&](CmcConnection& block) {
        cleaned = true;
        return block.CHCcleanup(&block);
    });
    if (cleaned) {
        Release(connections[id - 1]);
        connections[id - 1].block.ErrorInfo.Result = AsCount(code);
    }
    return code;
}

CmcCode CMCGET_ERROR(std::int16_t id, std::int16_t* extended)
{
    return Call(id, CMC_OP_GET_ERROR, CmcConnection::kInitialised, [&](CmcConnection& block) {
        if (!extended)
            return Refuse(block, CmcCode::InvalidArgument);
        *extended = block.ErrorInfo.ExtendedError;
        return CmcCode::Ok;
    });
}

CmcCode CMCGET_ERROR_INFO(std::int16_t id, CmcErrorInfo* out)
{
    return Call(id, CMC_OP_GET_ERROR_INFO, CmcConnection::kInitialised, [&](CmcConnection& block) {
        if (!out)
            return Refuse(block, CmcCode::InvalidArgument);
        *out = block.ErrorInfo;
        ClearReport(block.ErrorInfo);
        return CmcCode::Ok;
    });
}

CmcCode CMCBREAK(std::int16_t id, std::int16_t milliseconds)
{
    return Call(id, CMC_OP_BREAK, CmcConnection::kOpen,
                [&](CmcConnection& block) { return block.CHCbreak(&block, milliseconds); });
}

CmcCode CMCHOLDRECEIVE(std::int16_t id, bool hold)
{
    if (id < 1 || id > kMaxConnections)
        return CmcCode::InvalidId;
    CmcConnection& block = connections[id - 1].block;
    if (!(block.Flags & CmcConnection::kOpen))
        return CmcCode::NotOpen;
    block.ReceiveHeld = hold;
    return CmcCode::Ok;
}

CmcCode CMCGET_CONNECTIONS(CmcConnection** out, std::int16_t count)
{
    for (int index = 0; index < std::min<int>(count, kMaxConnections); ++index)
        out[index] = &connections[index].block;
    return CmcCode::Ok;
}

} // namespace korva
