#include "platform/linux/TLX11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cstdio>

namespace {

// The innermost trap of this thread. Errors are handled on the thread that reads the display's
// replies, which is the thread that uses the display.
thread_local TLX11ErrorTrap* t_innermostTrap = nullptr;

} // namespace

struct TLX11ErrorTrapAccess {
    static bool record(Display* display, const XErrorEvent& error) {
        for (TLX11ErrorTrap* t = t_innermostTrap; t; t = t->m_outer) {
            if (t->m_display != display || error.serial < t->m_firstSerial)
                continue;
            if (t->m_errorCode == 0)
                t->m_errorCode = error.error_code;
            return true;
        }
        return false;
    }
};

namespace {

int nonFatalErrorHandler(Display* display, XErrorEvent* error) {
    if (TLX11ErrorTrapAccess::record(display, *error))
        return 0;
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error ignored: %s (request %d.%d, resource 0x%lx)\n", text, error->request_code,
                 error->minor_code, error->resourceid);
    return 0;
}

} // namespace

void tlInstallX11ErrorHandler() {
    XSetErrorHandler(nonFatalErrorHandler);
}

Display* tlOpenX11Display(const std::string& displayName) {
    tlInstallX11ErrorHandler();
    return XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
}

void TLX11DisplayCloser::operator()(Display* display) const {
    if (display)
        XCloseDisplay(display);
}

Display* tlOpenXTestDisplay(const std::string& displayName) {
    Display* display = tlOpenX11Display(displayName);
    if (!display)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return display;
}

TLX11ErrorTrap::TLX11ErrorTrap(Display* display)
    : m_display(display), m_firstSerial(NextRequest(display)), m_outer(t_innermostTrap) {
    tlInstallX11ErrorHandler();
    t_innermostTrap = this;
}

TLX11ErrorTrap::~TLX11ErrorTrap() {
    // Errors of our requests that are still on their way must not reach the outer traps.
    XSync(m_display, False);
    t_innermostTrap = m_outer;
}

bool TLX11ErrorTrap::failed() {
    XSync(m_display, False);
    return m_errorCode != 0;
}

unsigned long tlX11RootWindow(Display* display) {
    return DefaultRootWindow(display);
}

bool tlX11WindowExists(Display* display, unsigned long window) {
    TLX11ErrorTrap trap(display);
    XWindowAttributes attributes;
    const Status ok = XGetWindowAttributes(display, window, &attributes);
    return ok != 0 && !trap.failed();
}
