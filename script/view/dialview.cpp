/*
 * Receives the calls that report on a connection and passes them to one progress dialog and at
 * most one terminal, both held here as module state. DIALVIEW_STARTUI makes them, the calls in
 * between feed them, and DIALVIEW_ENDUI dismisses them. Received bytes pass through one filter
 * before they reach the windows and the log. The log opens with the progress dialog and closes
 * when that dialog is ended.
 */
#include "include/dialview.h"

#include "platform/drives.h"
#include "platform/files.h"
#include "platform/text.h"
#include "script/view/engine_calls.h"
#include "script/view/progress_dialog.h"
#include "script/view/terminal_dialog.h"

#include <QScreen>

namespace korva {
namespace {

QPointer<ProgressDialog> progress;
QPointer<TerminalDialog> terminal;
TextFilter receivedText;
QString logPath; // empty while nothing is logged

void OpenLog(const QString& directory, const Profile& comprefs)
{
    // Without logging the file still gets a sentence that says so, but logPath is not set, so Log
    // adds nothing to it.
    const QString path = JoinPath(directory, "sndrcv.txt");
    const bool wanted = comprefs.Flag("DEFAULT", "SendRecvLogging", true);
    if (ReplaceFile(path, wanted ? "" : "No send and receive information was logged for this session.") &&
        wanted)
        logPath = path;
}

void Log(const char* tag, const QByteArray& data)
{
    // Sending abc appends SEND_DATA:<{abc}>: and a line feed.
    if (!logPath.isEmpty())
        AppendToFile(logPath, QByteArray(tag + (":<{" + data) + "}>:\n"));
}

void OpenTerminal(UiType type, QWidget* owner)
{
    terminal = type == UiType::ManualDial ? MANDIALDLGPROC(owner) : MANLOGONDLGPROC(owner);
    // Below the progress dialog if there is room, so that both can be seen.
    terminal->adjustSize();
    QRect place = terminal->frameGeometry();
    place.moveCenter(progress->frameGeometry().center());
    place.moveTop(progress->frameGeometry().bottom() + progress->fontMetrics().height());
    // moveBottom keeps the height, so on a low screen the terminal slides up over the progress
    // dialog rather than off the screen.
    place.moveBottom(std::min(place.bottom(), progress->screen()->availableGeometry().bottom()));
    terminal->move(place.topLeft());
    terminal->show();
    terminal->activateWindow();
}

// The dialog may be the one whose button has led here.
template <typename Window>
void Dismiss(QPointer<Window>& window)
{
    // Deletion waits for the event loop, because a click handler of this window may still be
    // running. The pointer is cleared at once, so that the next start makes a new window.
    window->hide();
    window->deleteLater();
    window = nullptr;
}

} // namespace

UiResult DIALVIEW_STARTUI(UiType type, bool brief, QWidget* owner, const char* directory)
{
    if (!progress) {
        const Profile comprefs(JoinPath(DecodeText(directory), kComprefsIni));
        OpenLog(DecodeText(directory), comprefs);
        receivedText = {};
        progress = GRAPHICDLGPROC(brief, owner, comprefs);
        progress->Start();
    }
    // The progress dialog must exist by now, as OpenTerminal places the terminal by it. An open
    // terminal is kept whatever its type, so going from manual dial to manual logon needs a
    // DIALVIEW_ENDUI in between.
    if (!terminal && (type == UiType::ManualDial || type == UiType::ManualLogon))
        OpenTerminal(type, owner);
    return UiResult::Ok;
}

UiResult DIALVIEW_UPDATEUI(Progress code, ProgressValue value)
{
    if (!progress)
        return UiResult::NoDialog;
    progress->Update(code, value);
    return UiResult::Ok;
}

UiResult DIALVIEW_SENDTEXTUI(UiText which, const char* text, std::int16_t length)
{
    if (!progress)
        return UiResult::NoDialog;
    if (which == UiText::SentData)
        Log("SEND_DATA", QByteArray(text, length));
    else
        progress->ShowName(which, DecodeText({text, length}));
    return UiResult::Ok;
}

UiResult DIALVIEW_ENDUI(UiEnd kind)
{
    // Ending a manual step closes only the terminal; the progress dialog stays for the rest of the
    // attempt.
    if (kind == UiEnd::ManualDial || kind == UiEnd::ManualLogon) {
        if (terminal)
            Dismiss(terminal);
    } else if (progress) {
        progress->End();
        Dismiss(progress);
        logPath.clear();
    }
    return UiResult::Ok;
}

// The pictures are the same for every type of connection, and in every icon set.
UiResult DIALVIEW_INITCONNECTIONTYPE(ConnectionType)
{
    return UiResult::Ok;
}

UiResult DIALVIEW_INITICONSET(std::int16_t, UiPhase phase)
{
    if (progress)
        progress->BeginPhase(phase);
    return UiResult::Ok;
}

UiResult DIALVIEW_UPDATEMANUALUI(std::int16_t, std::int16_t length, const char* data)
{
    // This runs even with no window open, because the filter must remember a return at the end of
    // one block for the next.
    const QByteArray text = receivedText.filterReceivedText({data, length});
    if (terminal)
        terminal->ShowReceived(text);
    if (progress)
        progress->ShowReceived(text);
    Log("RECV_DATA", text);
    return UiResult::Ok;
}

UiResult DIALVIEW_SETCONNECTIONID(std::int16_t id)
{
    SetConnectionId(id);
    return UiResult::Ok;
}

} // namespace korva
