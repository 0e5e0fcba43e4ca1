#pragma once

#include "platform/TLWindowSystem.h"

#include <cstdint>
#include <string>

struct xcb_connection_t;

// The window system questions answered by the X server through xcb, where an X error (a window
// that vanished between two requests) is a reply like any other and never ends the process.
//
// The active window is the root's _NET_ACTIVE_WINDOW (a desktop's window manager keeps it); without
// it, the input focus climbed up to the window that carries WM_STATE. A window's process is its
// _NET_WM_PID. The application windows are the root's _NET_CLIENT_LIST, or without a window manager
// the viewable top-level windows. One connection per instance: use an instance from one thread at a
// time. A broken connection is opened again on a later call, at most once a second.
class TLX11WindowSystem : public ITLWindowSystem {
public:
    // displayName empty: the DISPLAY of the environment.
    explicit TLX11WindowSystem(std::string displayName = {});
    ~TLX11WindowSystem() override;
    TLX11WindowSystem(const TLX11WindowSystem&) = delete;
    TLX11WindowSystem& operator=(const TLX11WindowSystem&) = delete;

    // True when the server can be reached now (it connects when needed).
    bool isConnected();

    bool activeWindowProcess(TLWindowId& window, int32_t& pid) override;
    bool cursorPosition(int32_t& x, int32_t& y) override;
    TLWindowId windowUnderCursor() override;
    bool clientWindows(std::vector<TLClientWindow>& windows) override;

private:
    bool connect();
    void disconnect();
    bool windowProperty(uint32_t window, uint32_t atom, uint32_t type, uint32_t& value);
    bool hasProperty(uint32_t window, uint32_t atom);
    uint32_t focusClientWindow();

    std::string m_displayName;
    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_atomActiveWindow = 0;
    uint32_t m_atomWmPid = 0;
    uint32_t m_atomClientList = 0;
    uint32_t m_atomWmState = 0;
    long long m_lastAttemptMs = 0;
    bool m_attempted = false;
};
