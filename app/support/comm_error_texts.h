// The strings 6002 to 6076: the text for a script engine code is 6000 plus its magnitude.
#pragma once

#include <utility>

namespace korva {

// Codes that the engine never returns have no text.
inline constexpr std::pair<int, const char*> kCommErrorTexts[] = {
    {6004, "The connection script asks a kind of question that is not allowed there."},
    {6006, "The connection attempt was cancelled because an answer was too long."},
    {6009, "The connection is busy with incoming data. Please try again."},
    {6021, "The modem or the network did not answer in time."},
    {6027, "A connection is already open, or is still being closed."},
    {6028, "The connection was lost, or was not ready for the logon."},
    {6029, "Nothing can be sent because you are not signed on."},
    {6030, "Nothing can be received because you are not signed on."},
    {6031, "Neither automatic nor manual dialing is selected in the Communication Setup."},
    {6033, "The program could not take the data that arrived."},
    {6034, "A setting of this connection is not valid. Please check the Communication Setup."},
    {6035, "COMPREFS.INI or one of the script files is missing or incomplete."},
    {6036, "There is no script for the modem or network selected in the Communication Setup."},
    {6037, "The hang-up script could not be run because the connection names no modem."},
    {6038, "The script for this modem or network has no start step."},
    {6039, "The connection script names a step that does not exist."},
    {6040, "A step of the connection script has no timer."},
    {6041, "A step of the connection script has a timer that is not valid."},
    {6042, "A step of the connection script does not say what to wait for."},
    {6043, "A step of the connection script has a receive line that is not valid."},
    {6044, "The connection script has more than 25 steps."},
    {6045, "A step of the connection script has more than 24 receive lines."},
    {6050, "The connection script refers to a value that its file does not hold."},
    {6053, "Neither tone nor pulse dialing is selected in the Communication Setup."},
    {6054, "The connection script uses a parameter that is not known."},
    {6059, "The connection script has no steps."},
    {6063, "The modem or the network refused the connection."},
    {6064, "The connection attempt was stopped upon your request."},
    {6065, "The connection was lost while signing on."},
    {6068, "The modem or the network kept giving the same answer."},
    {6069, "The modem rejected a command. Please check that the right modem is selected."},
    {6070, "A call is coming in on the modem's line. Please try again when it has ended."},
    {6071, "The line is busy. Please try again later."},
    {6072, "The modem found no dial tone. Please check the telephone line."},
    {6073, "The modem could not establish a connection. Please check the phone number."},
    {6074, "The driver for this type of connection could not be started."},
    {6075, "The connection could not be opened. Please check the Communication Setup."},
    {6076, "A path or a text in the connection script is too long."},
};

} // namespace korva
