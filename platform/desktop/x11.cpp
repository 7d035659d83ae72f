#include "platform/desktop/x11.h"

#include "platform/text.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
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

void RequestClose(xcb_connection_t* server, xcb_window_t window)
{
    constexpr std::uint32_t kOnBehalfOfTheUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(server, "_NET_CLOSE_WINDOW");
    message.data.data32[1] = kOnBehalfOfTheUser;
    const auto toWindowManager = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Waits for the server's answer, because this is among the last things that the program does.
    const auto request = xcb_send_event_checked(server, false, RootWindow(server), toWindowManager,
                                                reinterpret_cast<const char*>(&message));
    Owned(xcb_request_check(server, request));
}

} // namespace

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
