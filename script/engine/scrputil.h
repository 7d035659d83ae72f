// The engine's results, its error record, and the check of its caller.
#pragma once

#include "include/connmgr.h"
#include "include/dialscpt.h"
#include "platform/text.h"

#include <QByteArray>
#include <QString>

#include <type_traits>

namespace korva {

struct Result {
    constexpr Result(ComCode engineCode = ComCode::Ok, CmcCode managerCode = CmcCode::Ok)
        : code(engineCode), manager(managerCode)
    {
    }

    bool operator==(const Result&) const = default;
    bool IsOk() const { return *this == Result(); }
    ComResult Packed() const { return MakeComResult(code, AsCount(manager)); }

    ComCode code;
    CmcCode manager;
};

inline constexpr auto kForUser = COM_error_level::COM_displayableError;
inline constexpr auto kInternal = COM_error_level::COM_nonDisplayableError;

// One kind of failure. The record names the place where it is defined.
struct Fault {
    constexpr Fault(int errorNumber, ComCode resultCode, const char* functionName,
                    COM_error_level errorLevel = kInternal, const char* sourceFile = __builtin_FILE(),
                    int sourceLine = __builtin_LINE())
        : number(errorNumber),
          code(resultCode),
          function(functionName),
          level(errorLevel),
          file(sourceFile),
          line(sourceLine)
    {
    }

    int number; // dialscpt.dat has its format
    ComCode code;
    const char* function;
    COM_error_level level;
    const char* file;
    int line;
};

// Holds the first failure since the last reset.
class ErrorRecord {
public:
    ErrorRecord() { Reset(); }

    const ComErrorInfo& Info() const { return info_; }
    bool HoldsError() const { return info_.Error_level != COM_error_level::COM_noError; }
    void Reset();

    // Where dialscpt.dat is.
    void SetDirectory(const QString& directory);
    // The text of that number in dialscpt.dat, or else the fallback.
    QString getErrorText(int number, const QString& fallback = {}) const;

    // With a format of its own, the one in dialscpt.dat is not used.
    void Report(const Fault& fault, std::initializer_list<FormatArgument> arguments,
                const QString& format = {});
    void ReportManagerError(const CmcErrorInfo& error, Result result);
    void setGlobErrorInfoFromCMC(std::int16_t id, const char* function, Result result);
    // For a failure that made no report.
    void setGlobErrorInfoFromResult(Result result);

private:
    void Stamp();

    ComErrorInfo info_;
    QString messageFile_;
};

ErrorRecord& Errors();

template <typename Value>
FormatArgument ToFormatArgument(const Value& value)
{
    if constexpr (std::is_enum_v<Value>)
        return static_cast<int>(value);
    else if constexpr (std::is_same_v<Value, QByteArray>)
        return DecodeText(value);
    else
        return value;
}

// Records the fault and gives its code.
template <typename... Arguments>
Result Report(const Fault& fault, const Arguments&... arguments)
{
    Errors().Report(fault, {ToFormatArgument(arguments)...});
    return fault.code;
}

// Replaces a script's outcome by the code that callers know.
Result mapScriptResult(Result result);

bool IsAlive(const CallbackInfo& caller);
// Stores the new caller only if it is complete and alive.
Result setGlobalCallbackInfo(CallbackInfo& stored, const CallbackInfo* caller);

} // namespace korva
