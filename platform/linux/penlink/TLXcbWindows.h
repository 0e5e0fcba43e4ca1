#pragma once

#include "platform/TLPenlinkPlatform.h"

#include <mutex>
#include <string>

struct xcb_connection_t;

// The host's windows through one xcb connection of the library's own, opened on first use. X errors
// come back as replies and are never fatal to the host program. The connection is used under a
// mutex, so the application's threads and the library's pipe reader share it safely.
class TLXcbWindows : public ITLPenlinkWindows {
public:
    // displayName as for xcb_connect; empty = the DISPLAY of the environment.
    explicit TLXcbWindows(std::string displayName = std::string());
    ~TLXcbWindows() override;
    TLXcbWindows(const TLXcbWindows&) = delete;
    TLXcbWindows& operator=(const TLXcbWindows&) = delete;

    bool postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) override;
    WindowState windowState(uint64_t window) override;
    bool virtualScreen(TLScreenArea& area) override;

private:
    bool connectLocked();
    void dropIfBrokenLocked();
    void drainEventsLocked();

    std::mutex m_mutex;
    std::string m_displayName;
    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_atom = 0;
};
