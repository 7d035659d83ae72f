#include "app/session/dde_jobs.h"

#include "app/session/command_texts.h"
#include "app/session/session_clipboard.h"
#include "app/support/debug_log.h"
#include "app/support/path_names.h"
#include "app/support/settings.h"
#include "platform/files.h"
#include "platform/text.h"

namespace korva {
namespace {

enum DownloadField { kActive, kSave, kFile, kPrint, kKorform, kFileName, kKorformName };

bool IsNumber(const QString& text)
{
    bool valid = false;
    text.toInt(&valid);
    return valid;
}

bool IsValidOutput(const QString& path)
{
    return CheckPathName(path, PathKind::File) == PathFault::None;
}

} // namespace

std::optional<DdeDownloadRequest> ParseDdeDownload(const QString& arguments)
{
    const QStringList fields = arguments.split(',');
    if (fields.size() <= kKorform || !std::all_of(fields.begin(), fields.begin() + kKorform, IsNumber))
        return {};
    const auto flag = [&](DownloadField field) { return LeadingNumber(fields[field]) != 0; };
    DdeDownloadRequest request{.active = flag(kActive),
                               .Save = flag(kSave),
                               .File = flag(kFile),
                               .Print = flag(kPrint),
                               .Korform = flag(kFile) && flag(kKorform)};
    if (request.File)
        request.szFileOuput = fields.value(kFileName);
    if (request.Korform)
        request.szKorformOuput = fields.value(kKorformName);

    if (request.File ? !IsValidOutput(request.szFileOuput) : !request.Print)
        return {};
    if (request.Korform && !IsValidOutput(request.szKorformOuput))
        return {};
    return request;
}

DdeJobs::DdeJobs(Session& session) : session_(session)
{
    idleTimer_.setInterval(std::chrono::minutes(1));
    idleTimer_.callOnTimeout([this] { OnTimer(); });
}

bool DdeJobs::OnDdeExecute(DdeCommand job, const QString& argument)
{
    RestartDdeIdleTimer();
    switch (job) {
    case DdeCommand::Client:
        ChangeClient(argument);
        return true;
    case DdeCommand::SignOff:
        pending_.signOff = true;
        session_.SendString(HostCommand(Command::SignOff));
        return true;
    case DdeCommand::ClipPage:
        return ClipPage(argument);
    case DdeCommand::ClipDoc:
        return true;
    case DdeCommand::Page:
        return GoToPage(LeadingNumber(argument));
    case DdeCommand::Download:
        return StartDownload(argument);
    case DdeCommand::DownloadCancel:
        return CancelDownload();
    }
    return false;
}

void DdeJobs::ChangeClient(const QString& id)
{
    if (session_.Screen().m_nCurrentScreenType == ScreenType::ClientId)
        return session_.SendString(id);
    pending_.clientChange = true;
    pending_.clientId = id;
    session_.SendString(HostCommand(Command::ChangeClient));
}

bool DdeJobs::ClipPage(const QString& file)
{
    if (!file.isEmpty())
        return AppendToFile(file, session_.Screen().text.toUtf8());
    CopyTextToClipboard(session_.Screen().text);
    return true;
}

bool DdeJobs::GoToPage(int page)
{
    if (page < 1)
        return false;
    session_.SendString(page == 1 ? HostCommand(Command::FirstPage) : Format(".fp;.np%d", page - 1));
    return true;
}

bool DdeJobs::StartDownload(const QString& arguments)
{
    pending_.download = ParseDdeDownload(arguments);
    if (!pending_.download) {
        WriteDdeLog("DDE_EXEC_DOWNLOAD process has invalid parameters\n");
        return false;
    }
    DdeDownloadRequest& job = *pending_.download;
    job.logonId = pending_.lastAnswer;
    job.clientId = session_.Screen().header.ClientMatter.value_or(QString());
    WriteDdeLog(Format("In DDE_EXEC_DOWNLOAD: Save=%d File=%d Print=%d Korform=%d\n", job.Save, job.File,
                       job.Print, job.Korform));
    WriteDdeLog(Format("                      szFileOuput=|%s|\n", job.szFileOuput));
    WriteDdeLog(Format("                      szKorformOuput=|%s|\n", job.szKorformOuput));
    // The host delivers the documents while the session signs off.
    session_.SendString(HostCommand(Command::SignOff));
    return true;
}

bool DdeJobs::CancelDownload()
{
    if (!pending_.download)
        return false;
    pending_.download->cancelled = true;
    pending_.download->active = false;
    return true;
}

void DdeJobs::EndDownload(const char* where)
{
    if (std::exchange(pending_.download, {}))
        WriteDdeLog(Format("DDE_EXEC_DOWNLOAD process has ended in %s\n", where));
}

QString DdeJobs::GetDdeRequestData(DdeItem item, int line) const
{
    const SessionScreen& screen = session_.Screen();
    switch (item) {
    case DdeItem::Status:
        return StatusWord();
    case DdeItem::Line:
        return screen.grid.Line(line);
    case DdeItem::BoldLine:
        return screen.grid.BoldLine(line);
    case DdeItem::Client:
        return screen.header.ClientMatter.value_or(QString());
    case DdeItem::Library:
        return screen.header.Library.value_or(QString());
    case DdeItem::File:
        return screen.header.File.value_or(QString());
    }
    return {};
}

QString DdeJobs::StatusWord() const
{
    if (Status().online)
        return IsBusy() ? "Busy" : "Ready";
    return pending_.signOff ? "Busy" : "Dialing";
}

bool DdeJobs::IsBusy() const
{
    return Status().busy || pending_.clientChange || pending_.signOff || pending_.download;
}

void DdeJobs::RestartDdeIdleTimer()
{
    if (!clientAttached_)
        return;
    idleMinutes_ = 0;
    idleTimer_.start();
}

void DdeJobs::OnTimer()
{
    if (++idleMinutes_ >= Settings().ddeTimeoutMinutes)
        OnDdeExecute(DdeCommand::SignOff, {});
}

} // namespace korva
