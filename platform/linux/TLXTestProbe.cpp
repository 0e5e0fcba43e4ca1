/*
 * Opens a separate X connection to see what injection produced. It queries the pointer and root
 * size, writes an EDID property on the first connected RandR output, and runs a focused window
 * whose key events drain collects. watchKeys must run before keyEvents can return anything.
 * keyEvents keeps accumulating, so each call returns every event seen so far. postScreenChange is
 * static and works on someone else's connection.
 */
#include "platform/linux/TLXTestProbe.h"

#include "platform/linux/TLX11Display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <chrono>
#include <poll.h>

// m_display stays null when the open fails; every method checks it, and isOpen reports it.
TLXTestProbe::TLXTestProbe(const std::string& displayName) : m_display(tlOpenX11Display(displayName)) {}

TLXTestProbe::~TLXTestProbe() {
    if (!m_display)
        return;
    if (m_window)
        XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

bool TLXTestProbe::pointer(int& x, int& y, unsigned int& buttons) {
    if (!m_display)
        return false;
    Window root = 0, child = 0;
    int winX = 0, winY = 0;
    // Returns False when the pointer is on another screen; x and y are root coordinates either
    // way.
    return XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &winX, &winY,
                         &buttons);
}

int TLXTestProbe::rootWidth() const {
    return m_display ? DisplayWidth(m_display, DefaultScreen(m_display)) : 0;
}

int TLXTestProbe::rootHeight() const {
    return m_display ? DisplayHeight(m_display, DefaultScreen(m_display)) : 0;
}

bool TLXTestProbe::setOutputEdid(const std::vector<uint8_t>& edid) {
    if (!m_display)
        return false;
    TLX11ErrorTrap trap(m_display);
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(m_display, DefaultRootWindow(m_display));
    if (!res)
        return false;
    bool done = false;
    // With only_if_exists False, the EDID atom is created when the server lacks it.
    const Atom edidAtom = XInternAtom(m_display, RR_PROPERTY_RANDR_EDID, False);
    // Stops at the first connected output, and done stays false when none is connected, so the
    // result is false even without an X error.
    for (int i = 0; i < res->noutput && !done; ++i) {
        XRROutputInfo* info = XRRGetOutputInfo(m_display, res, res->outputs[i]);
        if (info && info->connection == RR_Connected) {
            // Format 8 makes the element count the byte count of the EDID.
            XRRChangeOutputProperty(m_display, res->outputs[i], edidAtom, XA_INTEGER, 8, PropModeReplace,
                                    edid.data(), int(edid.size()));
            done = true;
        }
        if (info)
            XRRFreeOutputInfo(info);
    }
    XRRFreeScreenResources(res);
    // XSync makes any error from the property change arrive before the trap is checked.
    XSync(m_display, False);
    return done && !trap.failed();
}

bool TLXTestProbe::watchKeys() {
    // A probe owns at most one window, so a second call fails.
    if (!m_display || m_window)
        return false;
    const int screen = DefaultScreen(m_display);
    m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), 0, 0, 200, 100, 0,
                                   BlackPixel(m_display, screen), WhitePixel(m_display, screen));
    XSelectInput(m_display, m_window, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    XMapRaised(m_display, m_window);
    XEvent ev;
    // Waits for MapNotify because setting focus on a window that is not yet viewable is a BadMatch
    // error.
    do {
        XWindowEvent(m_display, m_window, StructureNotifyMask, &ev);
    } while (ev.type != MapNotify);
    TLX11ErrorTrap trap(m_display);
    XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
    return !trap.failed();
}

void TLXTestProbe::drain() {
    while (XPending(m_display) > 0) {
        XEvent ev;
        XNextEvent(m_display, &ev);
        // Refreshes Xlib's copy of the keyboard map, so keycodes bound after the probe started
        // still look up the right keysym.
        if (ev.type == MappingNotify)
            XRefreshKeyboardMapping(&ev.xmapping);
        if (ev.type != KeyPress && ev.type != KeyRelease)
            continue;
        // Index 0 is the key's first, unshifted keysym; a keysym without a name is recorded as
        // "NoSymbol".
        const KeySym sym = XLookupKeysym(&ev.xkey, 0);
        const char* name = XKeysymToString(sym);
        m_keys.push_back({name ? name : "NoSymbol", ev.type == KeyPress});
    }
}

std::vector<TLXTestProbe::KeyEvent> TLXTestProbe::keyEvents(size_t count, int timeoutMs) {
    if (!m_display)
        return m_keys;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        drain();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Ends once count events have been collected or the deadline has passed; a timeoutMs of 0
        // drains only once.
        if (m_keys.size() >= count || left.count() <= 0)
            break;
        // Sleeps until the X socket is readable or the remaining time runs out, then loops to
        // drain again.
        pollfd pfd{ConnectionNumber(m_display), POLLIN, 0};
        ::poll(&pfd, 1, static_cast<int>(left.count()));
    }
    return m_keys;
}

bool TLXTestProbe::untrappedWindowQuery(unsigned long window) {
    if (!m_display)
        return false;
    XWindowAttributes attributes;
    const Status ok = XGetWindowAttributes(m_display, window, &attributes);
    // With no trap, a missing window raises an error through the process's X error handler; XSync
    // makes it arrive within this call.
    XSync(m_display, False);
    return ok != 0;
}

void TLXTestProbe::postScreenChange(Display* display, int width, int height) {
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase))
        return;
    XEvent event{};
    // XEvent is a union large enough for any event, so the RandR fields are written into it
    // directly.
    XRRScreenChangeNotifyEvent& change = reinterpret_cast<XRRScreenChangeNotifyEvent&>(event);
    change.type = eventBase + RRScreenChangeNotify;
    change.display = display;
    change.window = change.root = DefaultRootWindow(display);
    change.rotation = RR_Rotate_0;
    change.width = width;
    change.height = height;
    // XPutBackEvent puts the event at the head of the queue, where TLXTestPointer's next apply
    // finds it while draining.
    XPutBackEvent(display, &event);
}
