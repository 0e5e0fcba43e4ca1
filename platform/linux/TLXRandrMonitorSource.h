#pragma once

#include "platform/TLMonitorSource.h"

#include <string>

// The monitors of an X display through XRandR: one entry per active CRTC that drives a connected
// output (cloned outputs share one entry, named by the first of them). Geometry and rotation come
// from the CRTC, identity and product code from the output's EDID property; the handle is the
// output's XID. The display is opened for each call and closed again, so the list is always
// current. No display (or no RandR 1.2) gives an empty list.
class TLXRandrMonitorSource : public ITLMonitorSource {
public:
    // displayName as for XOpenDisplay: empty means the DISPLAY of the environment.
    explicit TLXRandrMonitorSource(std::string displayName = std::string());
    std::vector<TLSystemMonitor> systemMonitors() override;

private:
    std::string m_displayName;
};
