#pragma once

#include <cstdint>
#include <vector>

// Window id of the window system; 0 is no window.
using TLWindowId = uint64_t;

// A top-level application window and the process that owns it (0 when the window does not say).
struct TLClientWindow {
    TLWindowId window = 0;
    int32_t pid = 0;
};

// What the driver asks the window system about windows and the pointer. An instance keeps one
// connection to the window system: use it from one thread at a time, and give every thread that
// asks its own instance. A window that vanished while it is being asked about is a failed query,
// never an error of the caller's process.
class ITLWindowSystem {
public:
    virtual ~ITLWindowSystem() = default;
    // The window the user works in and the process that owns it. False when there is no such
    // window or its process is not known; `window` is still set when only the process is missing.
    virtual bool activeWindowProcess(TLWindowId& window, int32_t& pid) = 0;
    // The pointer position in desktop pixels.
    virtual bool cursorPosition(int32_t& x, int32_t& y) = 0;
    // The top-level window under the pointer; 0 when there is none or the query fails.
    virtual TLWindowId windowUnderCursor() = 0;
    // The application windows the desktop lists, each with its owner process. False when the list
    // cannot be read at all.
    virtual bool clientWindows(std::vector<TLClientWindow>& windows) = 0;
};
