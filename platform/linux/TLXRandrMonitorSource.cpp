#include "platform/linux/TLXRandrMonitorSource.h"

#include "platform/TLEdid.h"
#include "platform/linux/TLX11Display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <utility>
#include <vector>

namespace {

int orientationOf(Rotation rotation) {
    switch (rotation & (RR_Rotate_0 | RR_Rotate_90 | RR_Rotate_180 | RR_Rotate_270)) {
    case RR_Rotate_90:
        return 1;
    case RR_Rotate_180:
        return 2;
    case RR_Rotate_270:
        return 3;
    default:
        return 0;
    }
}

bool readEdid(Display* dpy, RROutput output, Atom edidAtom, TLEdidInfo& info) {
    if (edidAtom == None)
        return false;
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long items = 0;
    unsigned long bytesAfter = 0;
    unsigned char* prop = nullptr;
    // Length in 32-bit units: the 128-byte base block is all we read.
    const int rc = XRRGetOutputProperty(dpy, output, edidAtom, 0, 32, False, False, AnyPropertyType,
                                        &actualType, &actualFormat, &items, &bytesAfter, &prop);
    bool ok = false;
    if (rc == Success && prop && actualFormat == 8 && actualType == XA_INTEGER)
        ok = tlDecodeEdid(prop, items, info);
    if (prop)
        XFree(prop);
    return ok;
}

void collect(Display* dpy, std::vector<TLSystemMonitor>& out) {
    const Window root = DefaultRootWindow(dpy);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(dpy, &eventBase, &errorBase) || !XRRQueryVersion(dpy, &major, &minor) ||
        major < 1 || (major == 1 && minor < 2)) {
        // No output information: the whole screen is one monitor without an identity, as the
        // toolkit sees it too.
        TLSystemMonitor m;
        const int screen = DefaultScreen(dpy);
        m.handle = root;
        m.infoRect = {0, 0, DisplayWidth(dpy, screen), DisplayHeight(dpy, screen)};
        m.modeRect = m.infoRect;
        out.push_back(m);
        return;
    }
    // The current resources (1.3) do not make the server probe the outputs again.
    XRRScreenResources* res = (major == 1 && minor < 3) ? XRRGetScreenResources(dpy, root)
                                                        : XRRGetScreenResourcesCurrent(dpy, root);
    if (!res)
        return;
    const Atom edidAtom = XInternAtom(dpy, RR_PROPERTY_RANDR_EDID, True);

    std::vector<RRCrtc> seen;
    for (int i = 0; i < res->noutput && out.size() < kTLMaxMonitors; ++i) {
        XRROutputInfo* oi = XRRGetOutputInfo(dpy, res, res->outputs[i]);
        if (!oi)
            continue;
        const RRCrtc crtc = oi->crtc;
        const bool connected = oi->connection == RR_Connected;
        XRRFreeOutputInfo(oi);
        if (!connected || crtc == None)
            continue;
        bool clone = false;
        for (RRCrtc c : seen)
            clone = clone || c == crtc;
        if (clone)
            continue;
        XRRCrtcInfo* ci = XRRGetCrtcInfo(dpy, res, crtc);
        if (!ci)
            continue;
        if (ci->mode == None || ci->width == 0 || ci->height == 0) {
            XRRFreeCrtcInfo(ci);
            continue;
        }
        seen.push_back(crtc);

        TLSystemMonitor m;
        m.handle = res->outputs[i];
        m.orientation = orientationOf(ci->rotation);
        m.reflected = (ci->rotation & (RR_Reflect_X | RR_Reflect_Y)) != 0;
        m.infoRect = {ci->x, ci->y, static_cast<int>(ci->width), static_cast<int>(ci->height)};
        // X has one desktop space: the CRTC rectangle (rotation and scaling applied) is both the
        // mode's place and the monitor's. The mode's own pixel size would differ under a scaling
        // transform and overlap the neighbouring monitors.
        m.modeRect = m.infoRect;
        XRRFreeCrtcInfo(ci);

        TLEdidInfo edid;
        if (readEdid(dpy, res->outputs[i], edidAtom, edid)) {
            m.identity = edid.identity;
            m.productCode = edid.productCode;
            m.edid = edid.base;
        }
        out.push_back(m);
    }
    XRRFreeScreenResources(res);
}

} // namespace

TLXRandrMonitorSource::TLXRandrMonitorSource(std::string displayName)
    : m_displayName(std::move(displayName)) {}

std::vector<TLSystemMonitor> TLXRandrMonitorSource::systemMonitors() {
    std::vector<TLSystemMonitor> monitors;
    Display* dpy = tlOpenX11Display(m_displayName);
    if (!dpy)
        return monitors;
    {
        // An output or CRTC can vanish between two requests (a cable pulled mid-query): the failed
        // request returns nothing and that output is skipped.
        TLX11ErrorTrap trap(dpy);
        collect(dpy, monitors);
        trap.failed();
    }
    XCloseDisplay(dpy);
    tlFinishMonitorList(monitors);
    return monitors;
}
