#include "platform/linux/TLX11WindowSystem.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

long long monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Longest window list read at once (windows, 32 bits each).
constexpr uint32_t MaxListLength = 65536;

// The reply to one request. An error reply is freed here and gives null, so no error ever waits in
// the connection's event queue.
template <typename Reply, typename Cookie>
Reply* replyOf(xcb_connection_t* c, Reply* (*fn)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
               Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply* reply = fn(c, cookie, &error);
    std::free(error);
    return reply;
}

} // namespace

TLX11WindowSystem::TLX11WindowSystem(std::string displayName) : m_displayName(std::move(displayName)) {
    connect();
}

TLX11WindowSystem::~TLX11WindowSystem() {
    disconnect();
}

void TLX11WindowSystem::disconnect() {
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_root = 0;
}

bool TLX11WindowSystem::connect() {
    if (m_connection && !xcb_connection_has_error(m_connection))
        return true;
    disconnect();
    const long long now = monotonicMs();
    if (m_attempted && now - m_lastAttemptMs < 1000)
        return false;
    m_attempted = true;
    m_lastAttemptMs = now;

    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(m_displayName.empty() ? nullptr : m_displayName.c_str(), &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return false;
    }
    m_connection = c;
    m_root = it.data->root;

    const char* names[] = {"_NET_ACTIVE_WINDOW", "_NET_WM_PID", "_NET_CLIENT_LIST", "WM_STATE"};
    uint32_t* atoms[] = {&m_atomActiveWindow, &m_atomWmPid, &m_atomClientList, &m_atomWmState};
    xcb_intern_atom_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    for (int i = 0; i < 4; ++i) {
        xcb_intern_atom_reply_t* reply = replyOf(c, xcb_intern_atom_reply, cookies[i]);
        *atoms[i] = reply ? reply->atom : 0;
        std::free(reply);
    }
    if (!m_atomActiveWindow || !m_atomWmPid || !m_atomClientList || !m_atomWmState) {
        disconnect();
        return false;
    }
    return true;
}

bool TLX11WindowSystem::isConnected() {
    return connect();
}

bool TLX11WindowSystem::windowProperty(uint32_t window, uint32_t atom, uint32_t type, uint32_t& value) {
    if (!window)
        return false;
    xcb_get_property_reply_t* reply = replyOf(m_connection, xcb_get_property_reply,
                                              xcb_get_property(m_connection, 0, window, atom, type, 0, 1));
    bool ok = false;
    if (reply && reply->type == type && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        std::memcpy(&value, xcb_get_property_value(reply), 4);
        ok = true;
    }
    std::free(reply);
    return ok;
}

bool TLX11WindowSystem::hasProperty(uint32_t window, uint32_t atom) {
    xcb_get_property_reply_t* reply =
        replyOf(m_connection, xcb_get_property_reply,
                xcb_get_property(m_connection, 0, window, atom, XCB_ATOM_ANY, 0, 0));
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

uint32_t TLX11WindowSystem::focusClientWindow() {
    xcb_get_input_focus_reply_t* focus =
        replyOf(m_connection, xcb_get_input_focus_reply, xcb_get_input_focus(m_connection));
    uint32_t window = focus ? focus->focus : 0;
    std::free(focus);
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == m_root)
        return 0;
    // The focus may sit in a child of the application's window: climb to the window the window
    // manager marked with WM_STATE. Without one, the focus window itself is the best answer.
    const uint32_t focused = window;
    for (int depth = 0; depth < 64 && window && window != m_root; ++depth) {
        if (hasProperty(window, m_atomWmState))
            return window;
        xcb_query_tree_reply_t* tree =
            replyOf(m_connection, xcb_query_tree_reply, xcb_query_tree(m_connection, window));
        const uint32_t parent = tree ? tree->parent : 0;
        std::free(tree);
        window = parent;
    }
    return focused;
}

bool TLX11WindowSystem::activeWindowProcess(TLWindowId& window, int32_t& pid) {
    window = 0;
    pid = 0;
    if (!connect())
        return false;
    uint32_t active = 0;
    if (!windowProperty(m_root, m_atomActiveWindow, XCB_ATOM_WINDOW, active) || active == XCB_NONE)
        active = focusClientWindow();
    if (!active)
        return false;
    window = active;
    uint32_t value = 0;
    if (!windowProperty(active, m_atomWmPid, XCB_ATOM_CARDINAL, value) || value == 0 || value > INT32_MAX)
        return false;
    pid = static_cast<int32_t>(value);
    return true;
}

bool TLX11WindowSystem::cursorPosition(int32_t& x, int32_t& y) {
    if (!connect())
        return false;
    xcb_query_pointer_reply_t* reply =
        replyOf(m_connection, xcb_query_pointer_reply, xcb_query_pointer(m_connection, m_root));
    if (!reply)
        return false;
    x = reply->root_x;
    y = reply->root_y;
    std::free(reply);
    return true;
}

TLWindowId TLX11WindowSystem::windowUnderCursor() {
    if (!connect())
        return 0;
    xcb_query_pointer_reply_t* reply =
        replyOf(m_connection, xcb_query_pointer_reply, xcb_query_pointer(m_connection, m_root));
    const TLWindowId child = reply && reply->same_screen ? reply->child : 0;
    std::free(reply);
    return child;
}

bool TLX11WindowSystem::clientWindows(std::vector<TLClientWindow>& windows) {
    windows.clear();
    if (!connect())
        return false;
    std::vector<uint32_t> ids;
    xcb_get_property_reply_t* list = replyOf(
        m_connection, xcb_get_property_reply,
        xcb_get_property(m_connection, 0, m_root, m_atomClientList, XCB_ATOM_WINDOW, 0, MaxListLength));
    if (list && list->type == XCB_ATOM_WINDOW && list->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(list));
        ids.assign(data, data + xcb_get_property_value_length(list) / 4);
        std::free(list);
    } else {
        std::free(list);
        // No window manager keeps a list: take the top-level windows that are shown.
        xcb_query_tree_reply_t* tree =
            replyOf(m_connection, xcb_query_tree_reply, xcb_query_tree(m_connection, m_root));
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        std::vector<xcb_get_window_attributes_cookie_t> cookies;
        cookies.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            cookies.push_back(xcb_get_window_attributes(m_connection, children[i]));
        for (int i = 0; i < count; ++i) {
            xcb_get_window_attributes_reply_t* a =
                replyOf(m_connection, xcb_get_window_attributes_reply, cookies[static_cast<size_t>(i)]);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect)
                ids.push_back(children[i]);
            std::free(a);
        }
        std::free(tree);
    }
    // All pid requests go out before the first reply is read.
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(ids.size());
    for (const uint32_t id : ids)
        cookies.push_back(xcb_get_property(m_connection, 0, id, m_atomWmPid, XCB_ATOM_CARDINAL, 0, 1));
    for (size_t i = 0; i < ids.size(); ++i) {
        xcb_get_property_reply_t* reply = replyOf(m_connection, xcb_get_property_reply, cookies[i]);
        TLClientWindow w;
        w.window = ids[i];
        if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
            xcb_get_property_value_length(reply) >= 4) {
            uint32_t pid = 0;
            std::memcpy(&pid, xcb_get_property_value(reply), 4);
            w.pid = pid <= INT32_MAX ? static_cast<int32_t>(pid) : 0;
        }
        std::free(reply);
        windows.push_back(w);
    }
    return true;
}
