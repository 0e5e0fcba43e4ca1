/*
 * Gives the penlink layer access to X11 windows over one xcb connection, which connectLocked opens
 * on the first call and keeps together with the chosen screen's root window and the interned
 * message atom. Each public method takes the mutex, connects if needed and issues one request. It
 * then drains queued events and lets dropIfBrokenLocked discard a connection that has gone into an
 * error state, so the next call reconnects from scratch. postMessage packs a message id and two
 * 64-bit parameters into a 32-bit-format client message, windowState maps an attributes reply or
 * error to Exists, Gone or Unknown, and virtualScreen reports the root window's geometry.
 */
#include "platform/linux/penlink/TLXcbWindows.h"

#include "penlink/wintab.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <xcb/xcb.h>

namespace {

// X protocol error codes that windowState takes as proof that the id no longer names a window; any
// other error leaves the state Unknown.
constexpr uint8_t kBadWindow = 3;
constexpr uint8_t kBadDrawable = 9;

} // namespace

TLXcbWindows::TLXcbWindows(std::string displayName) : m_displayName(std::move(displayName)) {}

TLXcbWindows::~TLXcbWindows() {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Caller must hold m_mutex. Returns true at once when connected; every failure path disconnects
// the half-made connection, so m_connection is set only after both the root and the atom are
// known.
bool TLXcbWindows::connectLocked() {
    if (m_connection)
        return true;
    int screenNumber = 0;
    // screenNumber receives the screen that the display name selects, for example 1 for ":0.1",
    // and picks the root below.
    xcb_connection_t* c = xcb_connect(m_displayName.empty() ? nullptr : m_displayName.c_str(), &screenNumber);
    if (!c)
        return false;
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const int fd = xcb_get_file_descriptor(c);
    // Marks the socket close-on-exec so child processes started by the host do not inherit the X
    // connection.
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Walks the setup's screen list to the requested screen; it.rem reaches 0 when the list is
    // shorter than screenNumber, which counts as failure.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return false;
    }
    // only_if_exists is 0, so the server creates the atom when it is absent; xcb allocates the
    // reply, which is freed once the atom is copied.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(PENLINK_MESSAGE_ATOM)), PENLINK_MESSAGE_ATOM);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply) {
        xcb_disconnect(c);
        return false;
    }
    m_atom = reply->atom;
    std::free(reply);
    m_root = it.data->root;
    m_connection = c;
    return true;
}

// Caller must hold m_mutex. A connection with an error stays unusable, so it is closed and
// cleared, and the next connectLocked opens a fresh one.
void TLXcbWindows::dropIfBrokenLocked() {
    if (m_connection && xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}

// Nothing is selected on any window, but the server still sends a few events to every client
// (mapping changes): they are thrown away so they do not pile up.
void TLXcbWindows::drainEventsLocked() {
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(m_connection))
        std::free(e);
}

bool TLXcbWindows::postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) {
    // X window ids are 32 bits, so 0 and larger values fail without touching the connection.
    if (window == 0 || window > UINT32_MAX)
        return false;
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!connectLocked())
        return false;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 gives five 32-bit data words: the message, then wParam and lParam each split low
    // word first, so wParam 0x0000000100000002 goes out as 2 then 1.
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = m_atom;
    event.data.data32[0] = message;
    event.data.data32[1] = static_cast<uint32_t>(wParam);
    event.data.data32[2] = static_cast<uint32_t>(wParam >> 32);
    event.data.data32[3] = static_cast<uint32_t>(lParam);
    event.data.data32[4] = static_cast<uint32_t>(lParam >> 32);
    // An empty event mask sends the event to the client that created the window. A window that is
    // gone answers with an error, which is discarded.
    const xcb_void_cookie_t cookie = xcb_send_event_checked(
        m_connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // The checked request's error is dropped when it arrives instead of being queued or waited
    // for, so posting to a closed window never blocks.
    xcb_discard_reply(m_connection, cookie.sequence);
    // Success means the request was written to the socket, not that the window's owner received
    // it.
    const bool ok = xcb_flush(m_connection) > 0;
    drainEventsLocked();
    dropIfBrokenLocked();
    return ok;
}

ITLPenlinkWindows::WindowState TLXcbWindows::windowState(uint64_t window) {
    // Ids outside the 32-bit range cannot exist, so they are Gone without a round trip; a failed
    // connection gives Unknown because nothing was learned.
    if (window == 0 || window > UINT32_MAX)
        return WindowState::Gone;
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!connectLocked())
        return WindowState::Unknown;
    xcb_generic_error_t* error = nullptr;
    const xcb_get_window_attributes_cookie_t cookie =
        xcb_get_window_attributes(m_connection, static_cast<xcb_window_t>(window));
    // Waits for the reply; because an error pointer is passed, a failed request returns its error
    // here instead of as an event.
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(m_connection, cookie, &error);
    WindowState state = WindowState::Unknown;
    if (reply)
        state = WindowState::Exists;
    else if (error && (error->error_code == kBadWindow || error->error_code == kBadDrawable))
        state = WindowState::Gone;
    // free of a null pointer does nothing, so both are released whichever one was filled.
    std::free(reply);
    std::free(error);
    drainEventsLocked();
    dropIfBrokenLocked();
    return state;
}

bool TLXcbWindows::virtualScreen(TLScreenArea& area) {
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!connectLocked())
        return false;
    // The request is unchecked and passes no error pointer, so a failure yields a null reply and
    // its error goes to the event queue, which drainEventsLocked empties.
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr);
    const bool ok = reply != nullptr;
    if (reply) {
        area.x = reply->x;
        area.y = reply->y;
        area.width = reply->width;
        area.height = reply->height;
    }
    std::free(reply);
    drainEventsLocked();
    dropIfBrokenLocked();
    return ok;
}
