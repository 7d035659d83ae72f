// What every handler library exports to the communications manager, which has checked the arguments.
//
// A failure leaves its error number in the connection's record.
#pragma once

#include "include/connmgr.h"

namespace korva {

KORVA_EXPORT CmcCode CHCINIT(CmcConnection* block);
KORVA_EXPORT CmcCode CHCOPEN(CmcConnection* block, const CmcOpenParams* params);
KORVA_EXPORT CmcCount CHCRECEIVE(CmcConnection* block, char* buffer, std::int16_t length);
KORVA_EXPORT CmcCode CHCSEND(CmcConnection* block, const char* data, std::int16_t length);
KORVA_EXPORT CmcCode CHCLINE_STATUS(CmcConnection* block, ChcLineStatus* status);
KORVA_EXPORT CmcCode CHCCLOSE(CmcConnection* block);
KORVA_EXPORT CmcCode CHCCLEANUP(CmcConnection* block);
KORVA_EXPORT CmcCode CHCBREAK(CmcConnection* block, std::int16_t milliseconds);

// The timer procedure, which only the serial and NetWare Connect handlers export: one poll of the connection.
KORVA_EXPORT void MYTIMERPROC(CmcConnection* block);

// The NetWare Connect handler's login dialog, with the settings of that INI file: 1 when the user has logged
// in.
KORVA_EXPORT int LOGINDIALOGPROC(const char* iniPath);

// The X.25 handler's completion routine, and what raises the events of that completion from the event loop.
struct X25DONEINFO;
KORVA_EXPORT void POSTRECV(const X25DONEINFO* record);
KORVA_EXPORT void EICONCHCWNDPROC(int lsn);

} // namespace korva
