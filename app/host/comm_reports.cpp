/*
 * Builds message boxes for engine errors and one-line dumps of the connection records.
 * ReportCommError picks a text by the engine's code and, in debug mode, adds details from the
 * error record. The Describe functions string together items of a label and a value in angle
 * brackets, where Word turns a code into its name and FieldText reads the character fields.
 */
#include "app/host/comm_reports.h"

#include "app/support/messages.h"
#include "app/support/settings.h"
#include "include/text_field.h"

namespace korva {
namespace {

// The code is an index into the words, so they must stand in the order of the enumeration's
// values. For Parity, 1 gives "Odd"; 6, or a negative value, which becomes huge as size_t, gives
// "Unknown".
template <typename Code>
const char* Word(Code code, std::initializer_list<const char*> words)
{
    const auto index = static_cast<std::size_t>(code);
    return index < words.size() ? words.begin()[index] : "Unknown";
}

// The value is passed as an argument, so a percent sign in it is not taken for a placeholder.
QString Item(const char* label, const FormatArgument& value)
{
    return FormatList("<%s: %s>", {label, value});
}

QString AdditionalInformation(const ComErrorInfo& record)
{
    return Format(
        "\n\nADDITIONAL INFORMATION:\n"
        "\n    Error level   : %d"
        "\n    Final Status  : %d"
        "\n    Extended Error: %d"
        "\n    File Name     : %s"
        "\n    Line Number   : %d"
        "\n    Function Name : %s"
        "\n    DLL Name      : %s"
        "\n    Message       : %s"
        "\n    Time          : %s",
        static_cast<int>(record.Error_level), static_cast<int>(EngineCode(record.FinalStatus)), record.X_err,
        FieldText(record.File), record.Line, FieldText(record.Func), FieldText(record.DLL_name),
        FieldText(record.FuncMessage), FieldText(record.Time));
}

} // namespace

void ReportCommError(const ComErrorInfo& record, ComResult result)
{
    const bool debug = AdminIni().Flag("Debug", "CommError");
    // Such a record brings its own message for the user. Normally that is all; in debug mode the
    // second box with the record's details follows.
    if (record.Error_level == COM_error_level::COM_displayableError) {
        ShowMessageText(DecodeText(FieldText(record.FuncMessage)));
        if (!debug)
            return;
    }

    const int code = static_cast<int>(EngineCode(result));
    // A code for which no text is found gets the general sentence instead.
    QString text = LoadText(CommErrorText(code));
    if (text.isEmpty())
        text = "A communications error occurred.";
    // A stop by the user goes without an error number, and in debug mode the details of the record
    // replace that line.
    if (debug)
        text += AdditionalInformation(record);
    else if (EngineCode(result) != ComCode::UserStopped)
        text += Format("\n\nCommunications Error # %d", code);
    ShowMessageText(text);
}

QString Describe(const CommInfo& comm)
{
    // Baud is an index into kBaudRates and is checked before use; past the end the item reads
    // "Unknown".
    const auto baud = static_cast<std::size_t>(comm.Baud);
    return "CommInfo::" + Item("CommPort", comm.CommPort) +
           Item("Baud", baud < std::size(kBaudRates) ? QString::number(kBaudRates[baud]) : "Unknown") +
           Item("Parity", Word(comm.Parity, {"Even", "Odd", "Space", "Mark", "None", "NOPARITY"})) +
           Item("DataBits", Word(comm.DataBits, {"Seven", "Eight", "NODATABITS"})) +
           Item("StopBits", Word(comm.StopBits, {"No Stop Bits", "One Stop Bit", "OnePfive Stop Bits",
                                                 "Two Stop Bits", "STOPBITSNOTSET"})) +
           Item("FlowControl", Word(comm.FlowControl, {"Hardware", "No Control"})) +
           Item("uTimer", comm.uTimer) + Item("uTxBufferSize", comm.uTxBufferSize) +
           Item("uRcvBufferSize", comm.uRcvBufferSize) + Item("Reserved1", FieldText(comm.Reserved1)) +
           Item("Reserved2", FieldText(comm.Reserved2)) + Item("Reserved3", FieldText(comm.Reserved3));
}

QString Describe(const CommDialInfo& dial)
{
    return "CommDialInfo::" + Item("DialMethod", Word(dial.DialMethod, {"Tone", "Pulse", "NODIALMETHOD"})) +
           Item("DialMode", Word(dial.DialMode, {"Automatic Dial", "Manual Dial", "NODIALMODE",
                                                 "automaticDialwithDetail", "manualDialwithDetail"})) +
           Item("IgnoreCarrier",
                Word(dial.IgnoreCarrier, {"Dont Ignore", "Ignore Carrier", "CARRIERDETECTNOTSET"})) +
           Item("PhoneNumber", FieldText(dial.PhoneNumber)) + Item("ModemName", FieldText(dial.ModemName)) +
           Item("ServerName", FieldText(dial.ServerName)) + Item("Target", FieldText(dial.Target));
}

QString Describe(const CommNetInfo& net)
{
    // The mask for the password is a constant, so the line shows neither its length nor whether
    // there is one.
    return "CommNetInfo::" +
           Item("LogonMode",
                Word(net.LogonMode, {"Automatic Logon", "Manual Logon", "NOLOGONMODE", "learnLogon"})) +
           Item("NetworkName", FieldText(net.NetworkName)) + Item("NetNodeAddr", FieldText(net.NetNodeAddr)) +
           Item("NetUserId", FieldText(net.NetUserId)) + Item("NetPassword", "********") +
           Item("NetDotId", FieldText(net.NetDotId));
}

} // namespace korva
