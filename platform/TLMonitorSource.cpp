/*
 * Unites monitor rectangles and completes the list of system monitors: tlFinishMonitorList caps
 * the list, numbers the monitors from 1, resets out-of-range orientations to 0, and gives every
 * monitor the union of all mode rectangles and of all info rectangles as its two desktops.
 */
#include "platform/TLMonitorSource.h"

#include <algorithm>

ITLMonitorSource::~ITLMonitorSource() = default;

// An empty rectangle adds nothing; when both are empty the result is a.
TLMonitorRect tlUniteRects(const TLMonitorRect& a, const TLMonitorRect& b) {
    if (b.isEmpty())
        return a;
    if (a.isEmpty())
        return b;
    // 64-bit edges: rectangles near the int limits must not overflow.
    const long long left = std::min<long long>(a.x, b.x);
    const long long top = std::min<long long>(a.y, b.y);
    const long long right =
        std::max<long long>(static_cast<long long>(a.x) + a.width, static_cast<long long>(b.x) + b.width);
    const long long bottom =
        std::max<long long>(static_cast<long long>(a.y) + a.height, static_cast<long long>(b.y) + b.height);
    TLMonitorRect r;
    r.x = static_cast<int>(left);
    r.y = static_cast<int>(top);
    // The span is capped at INT_MAX: x -2000000000 and x 2000000000, each 10 wide, span 4000000010
    // and come out as 2147483647.
    r.width = static_cast<int>(std::min<long long>(right - left, 0x7fffffff));
    r.height = static_cast<int>(std::min<long long>(bottom - top, 0x7fffffff));
    return r;
}

void tlFinishMonitorList(std::vector<TLSystemMonitor>& monitors) {
    // Monitors beyond kTLMaxMonitors are dropped, so indexes run from 1 to at most kTLMaxMonitors.
    if (monitors.size() > kTLMaxMonitors)
        monitors.resize(kTLMaxMonitors);
    TLMonitorRect modeDesktop;
    TLMonitorRect infoDesktop;
    int index = 1;
    for (TLSystemMonitor& m : monitors) {
        m.index = index++;
        if (m.orientation < 0 || m.orientation > 3)
            m.orientation = 0;
        modeDesktop = tlUniteRects(modeDesktop, m.modeRect);
        infoDesktop = tlUniteRects(infoDesktop, m.infoRect);
    }
    // A second pass is needed because the desktops are complete only after every monitor has been
    // united in.
    for (TLSystemMonitor& m : monitors) {
        m.modeDesktop = modeDesktop;
        m.infoDesktop = infoDesktop;
    }
}
