// A dial, logon, relogon or hang-up script: built from the INI files once, and run once.
#pragma once

#include "script/engine/step.h"

#include <vector>

namespace korva {

class Script {
public:
    Result buildScript(const ScriptRequest& request);
    // One of the outcomes, or a failure.
    Result executeScript(Conversation& conversation);

    std::int16_t IconSet() const { return file_.Number("icon set keys", startStep_); }

private:
    Result FindFile(const ScriptRequest& request);
    Result FindStartStep(ScriptKind kind);
    Result BuildSteps();
    Result InsertStep(const QByteArray& name);
    Result ParseSteps(const ScriptRequest& request);
    Result RunSteps(Conversation& conversation);
    std::vector<Step>::iterator findStep(const QByteArray& name);

    ScriptFile file_;
    QByteArray device_; // the section of the modem or network in the file
    QByteArray startStep_;
    std::vector<Step> steps_;
};

} // namespace korva
