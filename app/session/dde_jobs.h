// What another program has asked of the session, and the watch on that program's inactivity.
#pragma once

#include "app/output/session_output.h"
#include "app/session/session.h"

#include <QTimer>

namespace korva {

enum class DdeCommand {
    Client = 20,
    SignOff = 21,
    ClipPage = 22,
    ClipDoc = 23,
    Page = 24,
    Download = 25,
    DownloadCancel = 26,
};

enum class DdeItem { Status = 1, Line = 2, Client = 3, Library = 4, File = 5, BoldLine = 8 };

// Nothing when the arguments of DOWNLOAD are not valid.
std::optional<DdeDownloadRequest> ParseDdeDownload(const QString& arguments);

// The jobs that take several screens. The answers to those screens carry them out.
struct PendingJobs {
    QString logonId;
    QString clientId; // for the next client screen
    bool clientChange = false;
    bool signOff = false;
    std::optional<DdeDownloadRequest> download;
    QString lastAnswer; // to the last screen that asked for an ID
};

class DdeJobs {
public:
    explicit DdeJobs(Session& session);

    PendingJobs& Pending() { return pending_; }
    const PendingJobs& Pending() const { return pending_; }

    // False when the job is refused.
    bool OnDdeExecute(DdeCommand job, const QString& argument);
    QString GetDdeRequestData(DdeItem item, int line) const;
    bool IsBusy() const;
    // The DDE log names the place.
    void EndDownload(const char* where);

    // From the next restart on, the session signs off when it has been idle for the DDE timeout.
    void AttachClient() { clientAttached_ = true; }
    void RestartDdeIdleTimer();
    void StopIdleTimer() { idleTimer_.stop(); }
    // Counts one idle minute.
    void OnTimer();

private:
    void ChangeClient(const QString& id);
    bool ClipPage(const QString& file);
    bool GoToPage(int page);
    bool StartDownload(const QString& arguments);
    bool CancelDownload();
    QString StatusWord() const;

    Session& session_;
    PendingJobs pending_;
    bool clientAttached_ = false;
    QTimer idleTimer_;
    int idleMinutes_ = 0;
};

} // namespace korva
