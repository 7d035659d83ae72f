#include "script/engine/scrputil.h"

#include "include/text_field.h"
#include "platform/drives.h"
#include "platform/profile.h"

#include <QFileInfo>

#include <ctime>
#include <dlfcn.h>
#include <unistd.h>

namespace korva {
namespace {

constexpr Fault kNoCallbackInfo{5070, ComCode::InvalidArgument, "setGlobalCallbackInfo"};
constexpr Fault kNoCallback{5071, ComCode::InvalidArgument, "setGlobalCallbackInfo"};
constexpr Fault kTaskNotAlive{5072, ComCode::InvalidArgument, "setGlobalCallbackInfo"};
constexpr Fault kModuleNotLoaded{5073, ComCode::InvalidArgument, "setGlobalCallbackInfo"};
constexpr Fault kUnknownCallerKind{5074, ComCode::InvalidArgument, "setGlobalCallbackInfo"};
constexpr int kNoManagerRecordNumber = 5069;

constexpr char kNone[] = "NONE";

constexpr std::pair<ComCode, ComCode> kOutcomeCodes[] = {
    {ComCode::OutcomeDone, ComCode::Ok},
    {ComCode::OutcomeFail, ComCode::ScriptFailed},
    {ComCode::OutcomeCountExceeded, ComCode::CountExceeded},
    {ComCode::OutcomeStopped, ComCode::UserStopped},
    {ComCode::OutcomeAborted, ComCode::Aborted},
};

std::string ShortFileName(const QString& path)
{
    constexpr int kNameLength = 8;
    const QFileInfo file(path);
    if (file.baseName().isEmpty())
        return "ERROR.xxx";
    return (file.baseName().left(kNameLength) + file.fileName().mid(file.baseName().size())).toStdString();
}

} // namespace

void ErrorRecord::Reset()
{
    info_ = {.Error_level = COM_error_level::COM_noError};
    SetField(info_.File, "NONE.EXT");
    SetField(info_.Func, kNone);
    SetField(info_.FuncMessage, kNone);
    SetField(info_.DLL_name, kNone);
    Stamp();
}

void ErrorRecord::SetDirectory(const QString& directory)
{
    messageFile_ = JoinPath(directory, "dialscpt.dat");
}

QString ErrorRecord::getErrorText(int number, const QString& fallback) const
{
    const QString text = Profile(messageFile_).String("SE_ERR", "SE_" + QString::number(number));
    return text.isEmpty() ? fallback : text;
}

void ErrorRecord::Report(const Fault& fault, std::initializer_list<FormatArgument> arguments,
                         const QString& format)
{
    if (HoldsError())
        return;
    std::string message =
        FormatList(format.isEmpty() ? getErrorText(fault.number) : format, arguments).toStdString();
    if (message.empty() || message.size() >= sizeof info_.FuncMessage)
        message = Format("Error number message %s occured.", fault.number).toStdString();

    info_.Error_level = fault.level;
    info_.X_err = static_cast<std::int16_t>(fault.code);
    info_.FinalStatus = MakeComResult(fault.code);
    info_.Line = fault.line;
    SetField(info_.File, ShortFileName(fault.file));
    SetField(info_.Func, fault.function);
    SetField(info_.FuncMessage, message);
    SetField(info_.DLL_name, "dialscpt.dll");
    Stamp();
}

void ErrorRecord::ReportManagerError(const CmcErrorInfo& error, Result result)
{
    if (HoldsError())
        return;
    info_.Error_level = kForUser;
    info_.X_err = error.ExtendedError;
    info_.FinalStatus = result.Packed();
    info_.Line = error.LineNumber;
    SetField(info_.File, ShortFileName(error.SourceFile));
    SetField(info_.Func, error.FunctionName);
    SetField(info_.FuncMessage, error.Message);
    SetField(info_.DLL_name, error.Component);
    Stamp();
}

void ErrorRecord::setGlobErrorInfoFromCMC(std::int16_t id, const char* function, Result result)
{
    CmcErrorInfo error{};
    const CmcCode code = CMCGET_ERROR_INFO(id, &error);
    if (code == CmcCode::Ok)
        ReportManagerError(error, result);
    else
        Report({kNoManagerRecordNumber, static_cast<ComCode>(code), "setGlobErrorInfoFromCMC"},
               {AsCount(code), function, id});
}

void ErrorRecord::setGlobErrorInfoFromResult(Result result)
{
    if (result.IsOk() || info_.FinalStatus != 0)
        return;
    info_.Error_level = kInternal;
    info_.FinalStatus = result.Packed();
}

void ErrorRecord::Stamp()
{
    const std::time_t now = std::time(nullptr);
    ctime_r(&now, info_.Time);
    std::ranges::replace(info_.Time, '\n', '\0');
}

ErrorRecord& Errors()
{
    static ErrorRecord record;
    return record;
}

Result mapScriptResult(Result result)
{
    for (const auto& [outcome, code] : kOutcomeCodes) {
        if (result.code == outcome) {
            Errors().setGlobErrorInfoFromResult(code);
            return code;
        }
    }
    return result;
}

bool IsAlive(const CallbackInfo& caller)
{
    Dl_info library;
    return caller.Kind == CallerKind::Task ? caller.Task == getpid() : dladdr(caller.Module, &library) != 0;
}

Result setGlobalCallbackInfo(CallbackInfo& stored, const CallbackInfo* caller)
{
    if (!caller)
        return Report(kNoCallbackInfo);
    if (!caller->Proc)
        return Report(kNoCallback);
    if (!IsUpTo(caller->Kind, CallerKind::Task))
        return Report(kUnknownCallerKind);
    if (!IsAlive(*caller))
        return Report(caller->Kind == CallerKind::Task ? kTaskNotAlive : kModuleNotLoaded);
    stored = *caller;
    return {};
}

} // namespace korva
