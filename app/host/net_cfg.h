// The communications set-up library, bound by name.
#pragma once

#include "include/netcfg.h"
#include "platform/module.h"

namespace korva {

class NetCfg {
public:
    using HelpCallback = decltype(NetCfgSetup::HelpCallback);

    ~NetCfg();

    // Explains a failure to the user. The entries below are bound only after a success.
    bool Load(HelpCallback onSetupHelp);

    decltype(korva::DisplayDialog)* DisplayDialog = nullptr;
    decltype(korva::GetNumConnections)* GetNumConnections = nullptr;
    decltype(korva::GetConnectionListSize)* GetConnectionListSize = nullptr;
    decltype(korva::GetConnectionList)* GetConnectionList = nullptr;
    decltype(korva::GetCommDialParam)* GetCommDialParam = nullptr;
    decltype(korva::GetCommLogonParam)* GetCommLogonParam = nullptr;

private:
    Module module_;
    decltype(cm_Terminate)* terminate_ = nullptr;
};

} // namespace korva
