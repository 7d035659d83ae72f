/*
 * Answers the requests, commands and pokes that DDE clients send. Each entry point brings the name
 * to upper case and first serves what needs no session window. What is left of a request or
 * command goes to the session window, if there is one, where a command is either typed as text or
 * becomes a call to OnDdeExecute. An item or command found nowhere comes back as nothing or false.
 */
#include "app/dde/dde_transactions.h"

#include "app/session/child_frame.h"
#include "app/support/logon_id.h"
#include "app/support/settings.h"
#include "platform/environment.h"

namespace korva {
namespace {

constexpr char kProtocolVersion[] = "2";
constexpr int kLongestTimeout = 59;

struct SessionItem {
    const char* name;
    DdeItem item;
    // The name is then only a prefix and a number follows: LINE12 asks for Line with 12.
    bool numbered = false;
};

constexpr SessionItem kSessionItems[] = {
    {"STATUS", DdeItem::Status}, {"CLIENT", DdeItem::Client},   {"LIBRARY", DdeItem::Library},
    {"FILE", DdeItem::File},     {"LINE", DdeItem::Line, true}, {"BOLDLINE", DdeItem::BoldLine, true},
};

// Typed onto the screen and sent.
struct TypedCommand {
    const char* name;
    const char* text;
    bool takesArguments;
};

constexpr TypedCommand kTypedCommands[] = {
    {"EXECUTE", "", true},    {"DOCUMENT", "", true},     {"FILE", ".CF", true},
    {"LIBRARY", ".CL", true}, {"NEXTPAGE", ".np", false}, {"NEXTDOC", ".nd", false},
};

struct SessionJob {
    const char* name;
    DdeCommand job;
    // False for a job that may also run off line.
    bool sends = true;
};

constexpr SessionJob kSessionJobs[] = {
    {"CLIENT", DdeCommand::Client},
    {"SIGNOFF", DdeCommand::SignOff},
    {"CLIPPAGE", DdeCommand::ClipPage, false},
    {"CLIPDOC", DdeCommand::ClipDoc, false},
    {"PAGE", DdeCommand::Page},
    {"DOWNLOAD", DdeCommand::Download},
};

std::optional<QString> DownloadDirectory()
{
    QString path = UserIni().String(kUserSettings, "Download Path");
    return ExpandEnvironmentPath(path) == Expansion::Done ? std::optional(path) : std::nullopt;
}

std::optional<QString> RequestOfSession(const CChildFrame& session, const QString& name)
{
    // An empty answer still counts as processed, unlike the nullopt at the end.
    if (name == "CURRENTDOC" || name == "CURRENTPAGE")
        return "";
    for (const SessionItem& item : kSessionItems) {
        if (item.numbered ? name.startsWith(item.name) : name == item.name)
            return session.GetDdeRequestData(item.item, LeadingNumber(name.mid(qstrlen(item.name))));
    }
    return std::nullopt;
}

// Splits at the first comma only: "A1,B,C" gives the logon ID "A1" and the client ID "B,C". The
// IDs are set before the command is posted, since the sign-on itself runs after this returns.
void SignOn(DdeFrame& frame, const QString& arguments)
{
    const QString logonId = arguments.section(',', 0, 0);
    const QString clientId =
        arguments.contains(',') ? arguments.section(',', 1) : "NoDdeClientIdWasSpecified";
    frame.SetDdeSignOnIds(logonId.isEmpty() ? ReadLogonId() : logonId, clientId);
    PostCommandToFrame(Command::SignOn);
}

bool ExecuteInSession(CChildFrame& session, const ExecuteCommand& command)
{
    // A cancel is meant for a session at work, so it must come before the busy test, which would
    // refuse it.
    if (command.name == "DOWNLOADCANCEL")
        return session.OnDdeExecute(DdeCommand::DownloadCancel);
    if (session.IsBusy())
        return false;
    // Off line, sending would show a message box, for which the caller would have to wait.
    const bool canSend = Status().online;
    for (const TypedCommand& typed : kTypedCommands) {
        if (command.name == typed.name) {
            if (canSend)
                session.TypeText(typed.text + (typed.takesArguments ? command.arguments : ""), true);
            return canSend;
        }
    }
    for (const SessionJob& job : kSessionJobs) {
        // Off line, a job that sends is not called at all; CLIPPAGE and CLIPDOC still are.
        if (command.name == job.name)
            return (canSend || !job.sends) && session.OnDdeExecute(job.job, command.arguments);
    }
    return false;
}

void SetTimeout(CChildFrame* session, int minutes)
{
    // A value outside 1 to 59 changes nothing, yet the poke still counts as processed.
    if (minutes < 1 || minutes > kLongestTimeout)
        return;
    Settings().ddeTimeoutMinutes = minutes;
    if (session)
        session->EnableDdeIdleTimer();
}

} // namespace

// Traced with "[signon(A1,B)]": the name before the parenthesis loses its bracket and becomes
// SIGNON, the rest is cut at ']' to "A1,B)", and one ')' is dropped. Only one goes, so arguments
// may end in a parenthesis of their own.
std::optional<ExecuteCommand> ParseExecuteCommand(const QString& text)
{
    const qsizetype open = text.indexOf('(');
    if (open < 0)
        return std::nullopt;
    QStringView name = QStringView(text).first(open);
    while (name.startsWith(' ') || name.startsWith('['))
        name = name.sliced(1);

    QString arguments = text.mid(open + 1).section(']', 0, 0);
    while (arguments.endsWith(' '))
        arguments.chop(1);
    if (arguments.endsWith(')'))
        arguments.chop(1);
    return ExecuteCommand{name.toString().toUpper(), arguments};
}

std::optional<QString> DdeKorvaRequest(DdeFrame& frame, const QString& item)
{
    const QString name = item.toUpper();
    if (name == "KORVADDE")
        return kProtocolVersion;
    if (name == "LOGONID" || name == "MANUAL")
        return "";
    if (name == "TIMEOUT")
        return QString::number(Settings().ddeTimeoutMinutes);
    if (name == "INIFILE")
        return AdminIni().String(kIniPaths, "UserPreferences");
    if (name == "DOWNLOADDIR")
        return DownloadDirectory();
    // With a session window its answer is final, so the STATUS below is answered only while there
    // is none.
    if (const CChildFrame* session = frame.SessionWindow())
        return RequestOfSession(*session, name);
    if (name == "STATUS")
        return Status().disconnecting ? "Busy" : "Offline";
    return std::nullopt;
}

bool DdeKorvaExecute(DdeFrame& frame, const QString& text)
{
    const auto command = ParseExecuteCommand(text);
    if (!command)
        return false;
    if (command->name == "SIGNON") {
        SignOn(frame, command->arguments);
        return true;
    }
    return frame.SessionWindow() && ExecuteInSession(*frame.SessionWindow(), *command);
}

bool DdeKorvaPoke(DdeFrame& frame, const QString& item, const QString& value)
{
    const QString name = item.toUpper();
    if (name == "LOGONID")
        return WriteLogonId(value);
    if (name == "TIMEOUT")
        SetTimeout(frame.SessionWindow(), LeadingNumber(value));
    else if (name == "DOTID")
        frame.SetDotId(value);
    else
        return false;
    return true;
}

} // namespace korva
