/*
 * Loads netcfg.dll, binds its entries by name, and starts it with the help callback and the
 * communications directory.
 */
#include "app/host/net_cfg.h"

#include "app/support/messages.h"
#include "app/support/settings.h"
#include "include/text_field.h"

namespace korva {

NetCfg::~NetCfg()
{
    // Members are destroyed after this body, so module_ still holds the library during the call.
    if (terminate_)
        terminate_();
}

bool NetCfg::Load(HelpCallback onSetupHelp)
{
    module_ = Module("netcfg.dll");
    if (!module_)
        return Refuse(Text::NetCfgLoadFailed);

    decltype(cm_Initialize)* initialize = nullptr;
    // The chain stops at the first entry that is missing, and the pointers after it stay null, so
    // nothing may be called through them unless Load succeeded.
    const bool bound = module_.Bind(initialize, "cm_Initialize") &&
                       module_.Bind(terminate_, "cm_Terminate") &&
                       module_.Bind(DisplayDialog, "DisplayDialog") &&
                       module_.Bind(GetNumConnections, "GetNumConnections") &&
                       module_.Bind(GetConnectionListSize, "GetConnectionListSize") &&
                       module_.Bind(GetConnectionList, "GetConnectionList") &&
                       module_.Bind(GetCommDialParam, "GetCommDialParam") &&
                       module_.Bind(GetCommLogonParam, "GetCommLogonParam");
    if (!bound)
        return Refuse(Text::NetCfgEntriesMissing);

    NetCfgSetup setup{.HelpCallback = onSetupHelp};
    SetField(setup.Directory, Paths().commDirectoryAsWritten.toStdString());
    return initialize(&setup) || Refuse(Text::NetCfgInitializeFailed);
}

} // namespace korva
