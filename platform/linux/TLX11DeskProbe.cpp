#include "platform/linux/TLX11DeskProbe.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

TLX11DeskProbe::TLX11DeskProbe(const std::string& displayName) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    m_root = it.data->root;
    m_rootVisual = it.data->root_visual;
}

TLX11DeskProbe::~TLX11DeskProbe() {
    if (m_connection)
        xcb_disconnect(m_connection);
}

uint32_t TLX11DeskProbe::atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const uint32_t a = reply ? reply->atom : 0;
    std::free(reply);
    return a;
}

void TLX11DeskProbe::sync() {
    if (m_connection)
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

uint32_t TLX11DeskProbe::createClientWindow(int32_t pid, int x, int y, int width, int height) {
    if (!m_connection)
        return 0;
    const uint32_t window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, m_rootVisual, 0, nullptr);
    if (pid > 0) {
        const uint32_t value = static_cast<uint32_t>(pid);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &value);
    }
    const uint32_t wmState = atom("WM_STATE");
    const uint32_t normal[2] = {1, 0}; // NormalState, no icon window
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, normal);
    xcb_map_window(m_connection, window);
    sync();
    return window;
}

void TLX11DeskProbe::destroyWindow(uint32_t window) {
    if (!m_connection)
        return;
    xcb_destroy_window(m_connection, window);
    sync();
}

void TLX11DeskProbe::setActiveWindow(uint32_t window) {
    if (!m_connection)
        return;
    const uint32_t property = atom("_NET_ACTIVE_WINDOW");
    if (window)
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, property, XCB_ATOM_WINDOW, 32, 1,
                            &window);
    else
        xcb_delete_property(m_connection, m_root, property);
    sync();
}

void TLX11DeskProbe::setClientList(const std::vector<uint32_t>& windows) {
    if (!m_connection)
        return;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_CLIENT_LIST"),
                        XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(windows.size()), windows.data());
    sync();
}

void TLX11DeskProbe::setWindowIcon(uint32_t window, const std::vector<uint32_t>& data) {
    if (!m_connection)
        return;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL,
                        32, static_cast<uint32_t>(data.size()), data.data());
    sync();
}

void TLX11DeskProbe::setInputFocus(uint32_t window) {
    if (!m_connection)
        return;
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    sync();
}

void TLX11DeskProbe::movePointer(int x, int y) {
    if (!m_connection)
        return;
    xcb_warp_pointer(m_connection, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<int16_t>(x),
                     static_cast<int16_t>(y));
    sync();
}
