#include "script/engine/script.h"

#include "platform/drives.h"
#include "platform/profile.h"
#include "script/engine/progress.h"

#include <algorithm>

namespace korva {
namespace {

constexpr Fault kTooManySteps{5000, ComCode::TooManySteps, "_insertStepName", kForUser};
constexpr Fault kNoSteps{5008, ComCode::NoSteps, "executeScript"};
constexpr Fault kNoComprefs{5014, ComCode::IniIncomplete, "_getComprefsIniFilename", kForUser};
constexpr Fault kNoScriptFileNamed{5016, ComCode::IniIncomplete, "_getScriptIniFilename", kForUser};
constexpr Fault kNoScriptFile{5017, ComCode::IniIncomplete, "_getScriptIniFilename", kForUser};
constexpr Fault kNoDeviceEntry{5018, ComCode::NoDevice, "_getLogicalDeviceName", kForUser};
constexpr Fault kNoDeviceSection{5020, ComCode::NoDevice, "_getStartStep"};
constexpr Fault kNoStartStep{5021, ComCode::NoStartStep, "_getStartStep"};

constexpr std::size_t kMaxSteps = 25;
constexpr char kInfo[] = "INFO";
constexpr char kScriptFiles[] = "SCRIPT FILES";
constexpr char kDefaultStartSteps[] = "DEFAULT START STEPS";

struct ScriptSource {
    const char* noun;
    const char* fileKey;
    const char* deviceSection;
    const char* startKey;
};

const ScriptSource& SourceOf(ScriptKind kind)
{
    static constexpr ScriptSource kByKind[] = {
        {"modem", "Modems", "MODEM", "start step"},
        {"network", "Networks", "NETWORK INFO", "start step"},
        {"network", "Networks", "NETWORK INFO", "relogon step"},
        {"modem", "Modems", "MODEM", "hangup step"},
    };
    return kByKind[static_cast<int>(kind)];
}

ScriptFile Load(const QString& directory, const QString& name)
{
    const bool hasDrive = name.indexOf(':') == 1;
    const QString path = hasDrive ? name : JoinPath(directory, name);
    return {path, Profile(path).Load()};
}

} // namespace

Result Script::buildScript(const ScriptRequest& request)
{
    Result result = FindFile(request);
    if (result.IsOk())
        result = FindStartStep(request.kind);
    if (result.IsOk())
        result = BuildSteps();
    return result.IsOk() ? ParseSteps(request) : result;
}

Result Script::FindFile(const ScriptRequest& request)
{
    const ScriptSource& source = SourceOf(request.kind);
    const ScriptFile comprefs = Load(request.directory, kComprefsIni);
    if (!comprefs.HasSection(kInfo))
        return Report(kNoComprefs, comprefs.path);

    const QByteArray name = comprefs.Value(kScriptFiles, source.fileKey);
    if (name.isEmpty())
        return Report(kNoScriptFileNamed, source.noun, comprefs.path, kScriptFiles, source.fileKey);
    file_ = Load(request.directory, DecodeText(name));
    if (!file_.HasSection(kInfo))
        return Report(kNoScriptFile, source.noun, file_.path);

    device_ = comprefs.Value(source.deviceSection, request.key);
    if (device_.isEmpty())
        return Report(kNoDeviceEntry, "Device Name Error:", request.key, source.deviceSection, comprefs.path);
    return {};
}

Result Script::FindStartStep(ScriptKind kind)
{
    if (!file_.HasSection(device_))
        return Report(kNoDeviceSection, device_, file_.path);
    const char* key = SourceOf(kind).startKey;
    startStep_ = ToStepName(file_.Value(device_, key));
    if (startStep_.isEmpty())
        startStep_ = ToStepName(file_.Value(kDefaultStartSteps, key));
    return startStep_.isEmpty() ? Report(kNoStartStep, kDefaultStartSteps, file_.path) : Result();
}

Result Script::BuildSteps()
{
    InsertStep(startStep_);
    // Each step adds those that it leads to, so the table grows as it is walked.
    for (std::size_t index = 0; index < steps_.size(); ++index) {
        ShowProgress(Progress::Heartbeat, ProgressValue::Started);
        if (const Result result = steps_[index].buildStep(file_); !result.IsOk())
            return result;
        for (const QByteArray& name : steps_[index].NextStepNames()) {
            if (const Result result = InsertStep(name); !result.IsOk())
                return result;
        }
    }
    return {};
}

Result Script::InsertStep(const QByteArray& name)
{
    if (name == kDone || name == kFail || findStep(name) != steps_.end())
        return {};
    if (steps_.size() == kMaxSteps)
        return Report(kTooManySteps, "Script Syntax Error:");
    steps_.emplace_back(name);
    return {};
}

Result Script::ParseSteps(const ScriptRequest& request)
{
    const Subber subber(file_, device_, request);
    for (Step& step : steps_) {
        if (const Result result = step.parse(subber, request.kind); !result.IsOk())
            return result;
        step.progressCode = static_cast<Progress>(file_.Number(startStep_ + " icons", step.Name()));
    }
    return {};
}

Result Script::executeScript(Conversation& conversation)
{
    Result outcome = ComCode::OutcomeDone;
    if (startStep_ == kDone)
        ShowProgress(Progress::None, ProgressValue::Done);
    else
        outcome = steps_.empty() ? Report(kNoSteps) : RunSteps(conversation);
    // Stop may have been pressed during the very last update.
    return outcome == ComCode::OutcomeDone && conversation.IsAborted() ? conversation.abortCode : outcome;
}

Result Script::RunSteps(Conversation& conversation)
{
    for (QByteArray name = startStep_;;) {
        Step& step = *findStep(name);
        ShowProgress(step.progressCode, ProgressValue::Started);
        const Step::Next next = step.execute(conversation);
        if (!next.timedOut) {
            const bool succeeded = next.outcome.IsOk() || next.outcome == ComCode::OutcomeDone;
            ShowProgress(step.progressCode, succeeded ? ProgressValue::Done : ProgressValue::Failed);
        }
        if (!next.outcome.IsOk())
            return next.outcome;
        name = next.step;
    }
}

std::vector<Step>::iterator Script::findStep(const QByteArray& name)
{
    return std::ranges::find(steps_, name, &Step::Name);
}

} // namespace korva
