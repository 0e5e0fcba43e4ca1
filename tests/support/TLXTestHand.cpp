/*
 * Drives an X server as a user would, over the connection opened in the constructor. find() scans
 * the root's direct children for a viewable window by title prefix or by exact size, and waitFor()
 * retries it. click(), focus(), key() and keys() send input, and each is flushed with XSync so the
 * server has it before any pause.
 */
#include "tests/support/TLXTestHand.h"

#include "tests/support/TLWait.h"

#include <QThread>
#include <iterator>
// Xlib last: its macros (None, Bool) would clash with the headers above.
// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
// clang-format on

TLXTestHand::TLXTestHand(const std::string& display) : m_dpy(XOpenDisplay(display.c_str())) {}

TLXTestHand::~TLXTestHand() {
    if (m_dpy)
        XCloseDisplay(m_dpy);
}

unsigned long TLXTestHand::find(const std::string& prefix, int& x, int& y, int w, int h) {
    Window root = DefaultRootWindow(m_dpy), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(m_dpy, root, &root, &parent, &children, &count))
        return 0;
    // Children come in stacking order from bottom to top, and the loop stops at the first match,
    // so the lowest matching window wins.
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_dpy, children[i], &a) || a.map_state != IsViewable)
            continue;
        if (prefix.empty()) {
            if (a.width == w && a.height == h)
                found = children[i];
        } else {
            char* name = nullptr;
            if (XFetchName(m_dpy, children[i], &name) && name) {
                // rfind at position 0 tests that the title starts with prefix.
                if (std::string(name).rfind(prefix, 0) == 0)
                    found = children[i];
                XFree(name);
            }
        }
        // x and y are written only on a match; they are relative to the root because only its
        // direct children are scanned.
        if (found) {
            x = a.x;
            y = a.y;
        }
    }
    if (children)
        XFree(children);
    return found;
}

unsigned long TLXTestHand::waitFor(const std::string& prefix, int& x, int& y) {
    unsigned long w = 0;
    // On time-out w stays 0 and x, y keep what they held.
    tlEventually([&] { return (w = find(prefix, x, y)) != 0; }, 15);
    return w;
}

void TLXTestHand::click(const QPoint& p) {
    // Screen -1 moves the pointer on the current screen.
    XTestFakeMotionEvent(m_dpy, -1, p.x(), p.y(), CurrentTime);
    XTestFakeButtonEvent(m_dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_dpy, 1, False, CurrentTime);
    XSync(m_dpy, False);
    QThread::msleep(300);
}

void TLXTestHand::focus(unsigned long w) {
    XSetInputFocus(m_dpy, w, RevertToParent, CurrentTime);
    XSync(m_dpy, False);
    QThread::msleep(200);
}

void TLXTestHand::key(unsigned long keysym, bool down) {
    XTestFakeKeyEvent(m_dpy, XKeysymToKeycode(m_dpy, keysym), down ? True : False, CurrentTime);
    XSync(m_dpy, False);
}

void TLXTestHand::keys(std::initializer_list<unsigned long> held) {
    for (unsigned long k : held)
        key(k, true);
    // With {Control_L, z}: Control_L down, z down, z up, Control_L up.
    for (auto it = std::rbegin(held); it != std::rend(held); ++it)
        key(*it, false);
    QThread::msleep(300);
}
