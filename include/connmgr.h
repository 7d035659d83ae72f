// CONNMGR, the communications manager: one interface over the handler libraries, for up to four connections.
#pragma once

#include "include/comm_records.h"
#include "include/export.h"
#include "include/line_events.h"

namespace korva {

// A handler's codes reach the caller unchanged, and never coincide with the manager's.
enum class CmcCode : std::int16_t {
    Ok = 0,

    EntryPointMissing = -3,
    SendTooLong = -6,
    Busy = -9,
    InvalidId = -10,
    InvalidArgument = -11,
    NoFreeConnection = -15,
    HandlerNotLoaded = -16,
    NotInitialised = -17,
    NotOpen = -18,
    CallbackRegistered = -19,
    InvalidReceive = -20,
    IniNotReadable = -24,

    TransportFailed = -1,
    TransportAbsent = -5,
    NoFreeSlot = -12,
    DriverCallFailed = -13,
    NoCallBack = -21,
    ServerRefused = -22,
    ServerError = -23,
    ReleaseFailed = -26,
};

// A number of bytes, or a CmcCode when negative.
using CmcCount = std::int16_t;

constexpr CmcCount AsCount(CmcCode failure)
{
    return static_cast<CmcCount>(failure);
}

enum CmcOperation : std::int16_t {
    CMC_OP_INIT = 1,
    CMC_OP_OPEN,
    CMC_OP_SEND,
    CMC_OP_LINE_STATUS,
    CMC_OP_RECEIVE,
    CMC_OP_TIMER,
    CMC_OP_BREAK,
    CMC_OP_GET_ERROR,
    CMC_OP_GET_ERROR_INFO,
    CMC_OP_CLOSE,
    CMC_OP_CLEANUP,
};

struct CmcErrorInfo {
    std::int16_t ExtendedError; // the failed call's own code, such as errno
    char SourceFile[32];
    std::int16_t LineNumber;
    char FunctionName[64];
    char Component[64];
    char Message[256]; // the error number in decimal, until the manager replaces it with its text
    std::int16_t Result;
    std::int16_t Operation;
    std::int16_t OperationDone; // 0 while the operation runs, then minus its code
};

struct CmcInitParams {
    std::int16_t ConnectionId;  // out
    ComCallback NotifyCallback; // null: the caller reads with CMCRECEIVE
    korva::ConnectionType ConnectionType;
    std::int16_t ReceiveSize; // both are clamped and written back
    std::int16_t SendSize;
    char Directory[80]; // holds connmgr.ini
};

struct CmcOpenParams {
    std::int16_t CommPort;
    BaudRate Baud;
    korva::Parity Parity;
    korva::DataBits DataBits;
    korva::StopBits StopBits;
    korva::FlowControl FlowControl;
    char PhoneNumber[33];
    char ServerName[33];
    char Target[33];
    std::int16_t uTimer; // the poll interval in milliseconds; for sockets also the seconds to wait
    char Reserved1[33];
    char Reserved2[33];
    char Reserved3[33];
};

// Whether a code of the connection records lies between 0 and `last`.
template <typename Code>
constexpr bool IsUpTo(Code code, Code last)
{
    return code >= Code{} && code <= last;
}

inline constexpr int kMaxConnections = 4;
inline constexpr char kConnMgrIni[] = "connmgr.ini";

// What the manager and the handler share of one connection.
struct CmcConnection {
    static constexpr std::uint16_t kInitialised = 1;
    static constexpr std::uint16_t kOpen = 2;

    std::uint16_t Flags;
    std::int16_t ConnectionId;
    CmcErrorInfo ErrorInfo;
    std::int16_t PollInterval;
    bool InTimer; // the handler is polling
    std::int16_t ReceiveSize;
    std::int16_t SendSize;
    char* ReceiveBuffer;
    CmcInitParams InitParams;
    CmcOpenParams OpenParams;
    const char* Directory; // valid only during CHCINIT
    ChcLineStatus LastLineStatus;
    bool Busy; // a call of the manager is running
    // The caller has more than it can take for now: the handler reads nothing, so that the transport holds
    // the peer back, but it goes on reporting a line that breaks. A peer's close in order waits behind the
    // bytes that it sent before, and shows once they have been read. An X.25 call, whose status comes only
    // with its receives, posts none, and shows a clearing once it is let go.
    bool ReceiveHeld;
    CmcCode (*CHCinit)(CmcConnection*);
    CmcCode (*CHCopen)(CmcConnection*, const CmcOpenParams*);
    CmcCount (*CHCreceive)(CmcConnection*, char*, std::int16_t);
    CmcCode (*CHCsend)(CmcConnection*, const char*, std::int16_t);
    CmcCode (*CHCline_status)(CmcConnection*, ChcLineStatus*);
    CmcCode (*CHCclose)(CmcConnection*);
    CmcCode (*CHCcleanup)(CmcConnection*);
    CmcCode (*CHCbreak)(CmcConnection*, std::int16_t);
    ComCallback NotifyCallback;
    void* HandlerSlot;
};

// Reports into `error`; the other calls report into the connection's own record.
KORVA_EXPORT CmcCode CMCINIT(CmcInitParams* params, CmcErrorInfo* error);
KORVA_EXPORT CmcCode CMCOPEN(std::int16_t id, const CmcOpenParams* params);
KORVA_EXPORT CmcCount CMCRECEIVE(std::int16_t id, char* buffer, std::int16_t length);
KORVA_EXPORT CmcCode CMCSEND(std::int16_t id, const char* data, std::int16_t length);
KORVA_EXPORT CmcCode CMCLINE_STATUS(std::int16_t id, ChcLineStatus* status);
KORVA_EXPORT CmcCode CMCCLOSE(std::int16_t id);
// Frees the connection, open or not.
KORVA_EXPORT CmcCode CMCCLEANUP(std::int16_t id);
KORVA_EXPORT CmcCode CMCGET_ERROR(std::int16_t id, std::int16_t* extended);
// Copies the record and resets it.
KORVA_EXPORT CmcCode CMCGET_ERROR_INFO(std::int16_t id, CmcErrorInfo* out);
KORVA_EXPORT CmcCode CMCBREAK(std::int16_t id, std::int16_t milliseconds);
// Holds back the reading of an open connection, or resumes it. Taken also while another call is running,
// since that may be waiting for the very data that a resumption lets in.
KORVA_EXPORT CmcCode CMCHOLDRECEIVE(std::int16_t id, bool hold);
KORVA_EXPORT CmcCode CMCGET_CONNECTIONS(CmcConnection** out, std::int16_t count);

} // namespace korva
