// NETCFG, the communications set-up library: owns the list of connections and the dialog that edits it.
#pragma once

#include "include/comm_records.h"
#include "include/export.h"

namespace korva {

// What the set-up dialog asks its help callback for.
enum class NetCfgHelp : std::int16_t { Connections = 0, Device = 1200, Network = 1300, Connection = 1400 };

struct NetCfgSetup {
    std::int16_t (*HelpCallback)(NetCfgHelp topic);
    char Directory[256]; // holds connections.ini; %NAME% references are not expanded yet
};

// Identifies a connection; 0 is none.
using ConnectionEntry = std::int32_t;

// Results that are not counts are non-zero for success.
KORVA_EXPORT std::int16_t cm_Initialize(const NetCfgSetup* setup);
KORVA_EXPORT void cm_Terminate();
KORVA_EXPORT std::int16_t DisplayDialog(QWidget* owner);
KORVA_EXPORT std::int16_t GetNumConnections();
// In bytes. The list holds the primary connection, then the backup.
KORVA_EXPORT std::int16_t GetConnectionListSize();
KORVA_EXPORT std::int16_t GetConnectionList(ConnectionEntry* list, std::int16_t size);
KORVA_EXPORT std::int16_t GetCommDialParam(CommInfo* comm, CommDialInfo* dial, ConnectionType* type,
                                           ConnectionEntry entry);
KORVA_EXPORT std::int16_t GetCommLogonParam(CommNetInfo* net, ConnectionEntry entry);

} // namespace korva
