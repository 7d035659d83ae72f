#include "platform/desktop/x11.h"

#include "platform/descriptor.h"
#include "platform/text.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>
#include <xcb/res.h>
#include <xcb/xcb.h>

namespace korva {
namespace {

template <typename Reply>
auto Owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* server)
{
    return xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* server, const char* name)
{
    const auto request = xcb_intern_atom(server, false, std::strlen(name), name);
    const auto reply = Owned(xcb_intern_atom_reply(server, request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QByteArray Property(xcb_connection_t* server, xcb_window_t window, const char* name)
{
    constexpr std::uint32_t kMostWords = 4096;
    const auto request =
        xcb_get_property(server, false, window, Atom(server, name), XCB_ATOM_ANY, 0, kMostWords);
    const auto reply = Owned(xcb_get_property_reply(server, request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
}

std::vector<xcb_window_t> TopLevelWindows(xcb_connection_t* server)
{
    const QByteArray list = Property(server, RootWindow(server), "_NET_CLIENT_LIST");
    std::vector<xcb_window_t> windows(list.size() / sizeof(xcb_window_t));
    std::copy_n(list.data(), windows.size() * sizeof(xcb_window_t), reinterpret_cast<char*>(windows.data()));
    return windows;
}

QString Title(xcb_connection_t* server, xcb_window_t window)
{
    const QByteArray title = Property(server, window, "_NET_WM_NAME");
    return DecodeText(title.isEmpty() ? Property(server, window, "WM_NAME") : title);
}

// What the window manager is to be told goes to the root window.
template <typename Event>
void SendToWindowManager(xcb_connection_t* server, const Event& event)
{
    const auto toWindowManager = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Every event on the wire is 32 bytes long, whatever its own structure holds.
    std::array<char, 32> wire{};
    static_assert(sizeof event <= wire.size());
    std::memcpy(wire.data(), &event, sizeof event);
    xcb_send_event(server, false, RootWindow(server), toWindowManager, wire.data());
}

void RequestClose(xcb_connection_t* server, xcb_window_t window)
{
    constexpr std::uint32_t kOnBehalfOfTheUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(server, "_NET_CLOSE_WINDOW");
    message.data.data32[1] = kOnBehalfOfTheUser;
    SendToWindowManager(server, message);
    // Waits for the server's answer, because this is among the last things that the program does.
    Owned(xcb_get_input_focus_reply(server, xcb_get_input_focus(server), nullptr));
}

// When the programs of the watches that have not ended yet were started, and the wait at exit for them.
std::multiset<std::chrono::steady_clock::time_point> runningWatches;
QPointer<QEventLoop> exitWait;

// Speaks to the display on a connection of its own, so that Qt never sees other programs' windows.
//
// Show governs the program's first top-level window and those that it maps with it, which are the ones that
// it maps while that first window settles. Later windows are the program's own business: a question that it
// asks then must be seen. So the watch ends once the settling time is over, as well as with the process.
class WindowKeeper : public QObject {
public:
    WindowKeeper(const Task& task, WindowShow show, xcb_connection_t* server)
        : QObject(qGuiApp),
          task_(task),
          show_(show),
          server_(server, &xcb_disconnect),
          root_(RootWindow(server)),
          changeState_(Atom(server, "WM_CHANGE_STATE")),
          managerChangeState_(Atom(server, "_KDE_WM_CHANGE_STATE")),
          activeWindow_(Atom(server, "_NET_ACTIVE_WINDOW")),
          ended_(static_cast<int>(syscall(SYS_pidfd_open, task.ProcessId(), 0))),
          events_(xcb_get_file_descriptor(server), QSocketNotifier::Read),
          started_(runningWatches.insert(std::chrono::steady_clock::now()))
    {
        const auto* resources = xcb_get_extension_data(server, &xcb_res_id);
        if (resources && resources->present) {
            const auto version = Owned(xcb_res_query_version_reply(
                server, xcb_res_query_version(server, XCB_RES_MAJOR_VERSION, XCB_RES_MINOR_VERSION),
                nullptr));
            knowsOwners_ = version && (version->server_major > 1 || version->server_minor >= 2);
        }
        const std::uint32_t children = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(server, root_, XCB_CW_EVENT_MASK, &children);
        // Windows made before the events were asked for are there already, and on a busy machine the
        // window manager may have put one in its frame by now.
        const auto tree = Owned(xcb_query_tree_reply(server, xcb_query_tree(server, root_), nullptr));
        if (tree) {
            const xcb_window_t* windows = xcb_query_tree_children(tree.get());
            std::for_each_n(windows, xcb_query_tree_children_length(tree.get()),
                            [this](auto w) { Watch(w); });
        }
        for (const xcb_window_t window : TopLevelWindows(server))
            Watch(window);
        xcb_flush(server);

        settled_.setSingleShot(true);
        connect(&settled_, &QTimer::timeout, this, &WindowKeeper::End);
        connect(&events_, &QSocketNotifier::activated, this, &WindowKeeper::OnEvents);
        if (ended_) {
            process_.emplace(ended_.Number(), QSocketNotifier::Read);
            connect(&*process_, &QSocketNotifier::activated, this, &WindowKeeper::End);
        }
        // The answers above may have brought events with them.
        OnEvents();
    }

private:
    void OnEvents()
    {
        while (const auto event = Owned(xcb_poll_for_event(server_.get()))) {
            // The timer may come late to a busy client, and a window mapped after the settling time is not
            // governed, whatever the order in which the two are noticed.
            if (hasEnded_ || settlingEnds_.hasExpired())
                return End();
            const auto type = event->response_type & ~0x80;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (created->parent == root_ && !created->override_redirect)
                    Watch(created->window);
            } else if (type == XCB_MAP_NOTIFY) {
                // The root window reports its children too: the window's own report is the one taken.
                const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (mapped->event == mapped->window && !mapped->override_redirect)
                    OnMapped(mapped->window);
            } else if (type == XCB_CLIENT_MESSAGE) {
                OnMessage(*reinterpret_cast<const xcb_client_message_event_t*>(event.get()));
            } else if (type == XCB_DESTROY_NOTIFY) {
                const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get());
                if (destroyed->event == destroyed->window)
                    governed_.erase(destroyed->window);
            }
        }
        xcb_flush(server_.get());
        // Without a handle on the process its end is noticed here.
        if (xcb_connection_has_error(server_.get()) || !task_.IsRunning())
            End();
    }

    // Until the window manager has put it in a frame of its own, a top-level window is a child of the root.
    void Watch(xcb_window_t window)
    {
        const std::uint32_t itself = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(server_.get(), window, XCB_CW_EVENT_MASK, &itself);
        const auto attributes = Owned(xcb_get_window_attributes_reply(
            server_.get(), xcb_get_window_attributes(server_.get(), window), nullptr));
        if (attributes && !attributes->override_redirect && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            OnMapped(window);
    }

    // The first window starts the settling time. Until it is over, each map of the program's windows gets
    // our state, a map of one that was governed already included.
    void OnMapped(xcb_window_t window)
    {
        if (!governed_.contains(window) && !task_.IsAncestorOf(OwnerOf(window)))
            return;
        if (settlingEnds_.isForever()) {
            settlingEnds_.setRemainingTime(kSettling);
            settled_.start(kSettling);
        }
        governed_.insert(window);
        Apply(window);
    }

    // The window manager itself announces "normal" (openbox with _KDE_WM_CHANGE_STATE) as it takes a window
    // on and whenever it restores one, whether the program or the user asked for that. While the window
    // settles, that gets our state again. Only the user's restore is to stay: a taskbar or a pager asks for
    // the window to be active before the window manager restores it, and that ends the watch. A program
    // that asks for its own window to be active says so in the same request (source 1).
    void OnMessage(const xcb_client_message_event_t& message)
    {
        if (message.format != 32 || !governed_.contains(message.window))
            return;
        constexpr std::uint32_t kNormalState = 1;
        constexpr std::uint32_t kFromTheProgram = 1;
        if (message.type == activeWindow_ && message.data.data32[0] != kFromTheProgram)
            End();
        else if ((message.type == changeState_ || message.type == managerChangeState_) &&
                 message.data.data32[0] == kNormalState)
            Apply(message.window);
    }

    void Apply(xcb_window_t window)
    {
        if (show_ == WindowShow::Hidden)
            Withdraw(window);
        else
            Iconify(window);
    }

    // Programs say it themselves; the display knows it also for those that do not, when they run here.
    qint64 OwnerOf(xcb_window_t window) const
    {
        const QByteArray said = Property(server_.get(), window, "_NET_WM_PID");
        if (said.size() == sizeof(std::uint32_t))
            return qFromUnaligned<std::uint32_t>(said.constData());
        if (!knowsOwners_)
            return 0;
        const xcb_res_client_id_spec_t question{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        const auto answer = Owned(xcb_res_query_client_ids_reply(
            server_.get(), xcb_res_query_client_ids(server_.get(), 1, &question), nullptr));
        if (!answer)
            return 0;
        for (auto id = xcb_res_query_client_ids_ids_iterator(answer.get()); id.rem;
             xcb_res_client_id_value_next(&id)) {
            if ((id.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(id.data) > 0)
                return *xcb_res_client_id_value_value(id.data);
        }
        return 0;
    }

    void Withdraw(xcb_window_t window)
    {
        xcb_unmap_window(server_.get(), window);
        xcb_unmap_notify_event_t unmapped{};
        unmapped.response_type = XCB_UNMAP_NOTIFY;
        unmapped.event = root_;
        unmapped.window = window;
        SendToWindowManager(server_.get(), unmapped);
    }

    void Iconify(xcb_window_t window)
    {
        constexpr std::uint32_t kIconicState = 3;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = changeState_;
        message.data.data32[0] = kIconicState;
        SendToWindowManager(server_.get(), message);
    }

    // What was asked of the window manager is sent before the connection goes.
    void End()
    {
        if (std::exchange(hasEnded_, true))
            return;
        xcb_flush(server_.get());
        events_.setEnabled(false);
        if (process_)
            process_->setEnabled(false);
        settled_.stop();
        runningWatches.erase(started_);
        if (exitWait)
            exitWait->quit();
        deleteLater();
    }

    static constexpr auto kSettling = std::chrono::seconds(2);

    Task task_;
    WindowShow show_;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> server_;
    xcb_window_t root_;
    bool knowsOwners_ = false;
    xcb_atom_t changeState_;
    xcb_atom_t managerChangeState_;
    xcb_atom_t activeWindow_;
    std::set<xcb_window_t> governed_;                      // the windows that Show governs
    QDeadlineTimer settlingEnds_{QDeadlineTimer::Forever}; // from the first window's map on
    QTimer settled_;                                       // ends the watch then
    bool hasEnded_ = false;
    Descriptor ended_; // readable once the process has ended
    QSocketNotifier events_;
    std::optional<QSocketNotifier> process_;
    std::multiset<std::chrono::steady_clock::time_point>::iterator started_; // in runningWatches
};

} // namespace

void ShowWindowsOf(const Task& task, WindowShow show)
{
    if (!task || show == WindowShow::Normal || !Connection())
        return;
    // The display that DISPLAY names, which is the one that Qt uses.
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(server)) {
        xcb_disconnect(server);
        return;
    }
    new WindowKeeper(task, show, server);
}

// A program that has not opened its first windows in that time since it started is taken for one that opens
// none, such as a job that runs on in the background: the client does not wait for it, however long it lives.
void FinishShowingWindows(std::chrono::milliseconds most)
{
    // The program started last is the last one whose first window may still come.
    while (!runningWatches.empty()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*runningWatches.rbegin() + most -
                                                                       std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero())
            return;
        QEventLoop loop;
        exitWait = &loop;
        QTimer::singleShot(left, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

bool CloseWindowByTitle(const QString& title)
{
    xcb_connection_t* server = Connection();
    if (!server)
        return false;
    for (const xcb_window_t window : TopLevelWindows(server)) {
        if (Title(server, window) == title) {
            RequestClose(server, window);
            return true;
        }
    }
    return false;
}

LockKeys ReadLockKeys()
{
    xcb_connection_t* server = Connection();
    if (!server)
        return {};
    const auto reply =
        Owned(xcb_query_pointer_reply(server, xcb_query_pointer(server, RootWindow(server)), nullptr));
    const unsigned mask = reply ? reply->mask : 0;
    return {.capsLock = (mask & XCB_MOD_MASK_LOCK) != 0, .numLock = (mask & XCB_MOD_MASK_2) != 0};
}

} // namespace korva
