// What the set-up dialogs share: the communications directory and the main program's help.
#pragma once

#include "companions/netcfg/script_catalog.h"
#include "include/netcfg.h"
#include "platform/desktop/dialog.h"

namespace korva {

struct SetupContext {
    Profile connectionsFile;
    ScriptCatalog scripts;
    decltype(NetCfgSetup::HelpCallback) showHelp;
};

class SetupDialogBase : public Dialog {
protected:
    SetupDialogBase(const QString& name, const QString& title, const SetupContext& context, QWidget* owner);

    const SetupContext& Context() const { return context_; }
    // OK, Cancel, and a Help button that goes through the callback.
    QDialogButtonBox* MakeSetupButtons();

private:
    virtual NetCfgHelp HelpTopic() const = 0;

    const SetupContext& context_;
};

} // namespace korva
