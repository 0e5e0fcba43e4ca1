#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A rectangle in desktop pixels.
struct TLMonitorRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const TLMonitorRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    bool operator!=(const TLMonitorRect& o) const { return !(*this == o); }
};

// The smallest rectangle holding a and b; an empty rectangle adds nothing.
TLMonitorRect tlUniteRects(const TLMonitorRect& a, const TLMonitorRect& b);

// One monitor as the window system reports it.
struct TLSystemMonitor {
    int index = 0;            // 1-based position in the list
    std::string identity;     // three-letter PNP vendor code + four upper-case hex digits; empty without EDID
    uint32_t productCode = 0; // numeric product code (see TLEdid.h); 0 without EDID
    TLMonitorRect modeRect;   // position and pixel size of the monitor's current display mode
    TLMonitorRect infoRect;   // the monitor's rectangle in the window system's desktop
    TLMonitorRect modeDesktop; // bounding rectangle of all modeRects
    TLMonitorRect infoDesktop; // bounding rectangle of all infoRects
    uint64_t handle = 0;       // the window system's id of the monitor (never 0 for a real one)
    int orientation = 0;       // 0..3: rotation by 0, 90, 180, 270 degrees
    bool reflected = false;    // the output's transform mirrors the picture (x or y reflection)
    std::vector<uint8_t> edid; // the 128-byte EDID base block as the monitor sent it; empty without one
};

// The most monitors a list holds; further monitors are ignored.
constexpr size_t kTLMaxMonitors = 8;

// Completes a list of monitors in place: keeps the first kTLMaxMonitors, numbers them from 1, clamps
// orientations outside 0..3 to 0 and writes the two bounding rectangles into every entry.
void tlFinishMonitorList(std::vector<TLSystemMonitor>& monitors);

// The monitors of the window system. An unreachable window system gives an empty list.
class ITLMonitorSource {
public:
    virtual ~ITLMonitorSource();
    virtual std::vector<TLSystemMonitor> systemMonitors() = 0;
};
