#include "comm/manager/error_texts.h"

#include "include/text_field.h"
#include "platform/profile.h"

namespace korva {
namespace {

constexpr int kMaxDigits = 4;

QString TextFor(const CmcErrorInfo& error, const QString& iniPath)
{
    const QString number = error.Message;
    if (iniPath.isEmpty())
        return "Invalid path, unable to unable to obtain the proper error text.";
    if (number.size() > kMaxDigits)
        return "Invalid Error Code, unable to obtain the proper error text.";

    const QString text =
        Profile(iniPath).String("KORERR", "KORERR" + number,
                                "GetPrivateProfileString error, unable to obtain the proper error text.");
    return error.ExtendedError == 0 ? text
                                    : text + "  Extended error: " + QString::number(error.ExtendedError);
}

} // namespace

void LookupErrorText(CmcErrorInfo& error, const QString& iniPath)
{
    if (FieldText(error.Message).find_first_not_of("0123456789") == std::string_view::npos)
        SetField(error.Message, TextFor(error, iniPath).toStdString());
}

} // namespace korva
