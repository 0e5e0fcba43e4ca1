#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

// Plays the window manager's part on a display without one, for tests and diagnosis: creates
// application windows that name their process, and sets the root's active window and client list
// the way a desktop's window manager does.
class TLX11DeskProbe {
public:
    // displayName empty: the DISPLAY of the environment.
    explicit TLX11DeskProbe(const std::string& displayName = {});
    ~TLX11DeskProbe();
    TLX11DeskProbe(const TLX11DeskProbe&) = delete;
    TLX11DeskProbe& operator=(const TLX11DeskProbe&) = delete;
    bool isOpen() const { return m_connection != nullptr; }

    // A shown top-level window at (x, y) whose _NET_WM_PID is pid (none when pid is 0) and that
    // carries WM_STATE. 0 on failure.
    uint32_t createClientWindow(int32_t pid, int x = 0, int y = 0, int width = 200, int height = 150);
    void destroyWindow(uint32_t window);
    // _NET_ACTIVE_WINDOW of the root; 0 removes it.
    void setActiveWindow(uint32_t window);
    // _NET_CLIENT_LIST of the root.
    void setClientList(const std::vector<uint32_t>& windows);
    void setInputFocus(uint32_t window);
    // _NET_WM_ICON of a window: width, height and the pixels of each picture, one after the other.
    void setWindowIcon(uint32_t window, const std::vector<uint32_t>& data);
    void movePointer(int x, int y);
    // Waits until the server has handled everything sent so far.
    void sync();

private:
    uint32_t atom(const char* name);

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_rootVisual = 0;
};
