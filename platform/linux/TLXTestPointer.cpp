/*
 * Turns tlvi actions into XTest requests on one X connection. apply first drains the connection's
 * pending events so that RandR screen changes update the cached root size, then runs every action
 * inside one error trap and reports whether the server refused any request. Absolute positions are
 * scaled onto the cached size, and relative motion is passed through unscaled. Each X button keeps
 * a mask of the sources holding it, so mouse, pointer and pen press and release independently, and
 * the destructor releases whatever is still held before it closes the connection.
 */
#include "platform/linux/TLXTestPointer.h"

#include "platform/linux/TLX11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <cmath>

std::unique_ptr<TLXTestPointer> TLXTestPointer::open(const std::string& displayName) {
    Display* display = tlOpenXTestDisplay(displayName);
    if (!display)
        return nullptr;
    return std::unique_ptr<TLXTestPointer>(new TLXTestPointer(display));
}

TLXTestPointer::TLXTestPointer(Display* display) : m_display(display) {
    // Screen size changes (monitors added, removed, rotated) arrive as RandR notifications; without
    // RandR the size is fixed for the life of the connection.
    int errorBase = 0;
    // XRRQueryExtension stores the event base in m_randrEventBase; -1 marks the absence of RandR,
    // and followScreenChanges then ignores every event.
    if (XRRQueryExtension(display, &m_randrEventBase, &errorBase))
        XRRSelectInput(display, DefaultRootWindow(display), RRScreenChangeNotifyMask);
    else
        m_randrEventBase = -1;
    readScreenSize();
}

void TLXTestPointer::readScreenSize() {
    const int screen = DefaultScreen(m_display);
    m_width = DisplayWidth(m_display, screen);
    m_height = DisplayHeight(m_display, screen);
}

void TLXTestPointer::followScreenChanges() {
    bool changed = false;
    // Every queued event is taken off the connection, and those that are not RandR notifications
    // are dropped; the size is reread only once, after the whole queue is empty.
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (m_randrEventBase >= 0 && event.type == m_randrEventBase + RRScreenChangeNotify) {
            // XRRUpdateConfiguration updates Xlib's own screen record, and that is what
            // DisplayWidth and DisplayHeight read back in readScreenSize.
            XRRUpdateConfiguration(&event);
            changed = true;
        }
    }
    if (changed)
        readScreenSize();
}

TLXTestPointer::~TLXTestPointer() {
    // Leave no button held down behind us.
    {
        TLX11ErrorTrap trap(m_display);
        // Index 0 of m_holders is unused; buttons 1 to 7 get a release when any source still holds
        // them. Errors while releasing are not reported, and the display is closed regardless.
        for (unsigned int b = 1; b < 8; ++b) {
            if (m_holders[b])
                XTestFakeButtonEvent(m_display, b, False, CurrentTime);
        }
        trap.failed();
    }
    XCloseDisplay(m_display);
}

void TLXTestPointer::moveTo(int32_t x, int32_t y) {
    // Scales the range 0..MaxCoordinate onto 0..width-1, so 0 lands on pixel 0 and MaxCoordinate
    // on 1919 of a 1920-wide root. m_width starts at 1, which puts everything at 0 until a size is
    // read.
    const int px = static_cast<int>(std::lround(double(x) * (m_width - 1) / tlvi::MaxCoordinate));
    const int py = static_cast<int>(std::lround(double(y) * (m_height - 1) / tlvi::MaxCoordinate));
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), px, py, CurrentTime);
}

void TLXTestPointer::setButton(unsigned int button, Source source, bool down) {
    // xButton returns 0 for report buttons it does not know, so those actions are dropped here.
    if (button == 0 || button >= 8)
        return;
    const uint8_t before = m_holders[button];
    m_holders[button] = down ? (before | source) : (before & ~source);
    // An X event is sent only when the held set turns from empty to non-empty or back. For
    // example, mouse press gives 0→1 (press sent), pen touch gives 1→5 (nothing), mouse release
    // gives 5→4 (nothing), and pen lift gives 4→0 (release sent).
    if ((before == 0) != (m_holders[button] == 0))
        XTestFakeButtonEvent(m_display, button, down ? True : False, CurrentTime);
}

void TLXTestPointer::wheel(int32_t steps) {
    // Positive steps use button 4 and negative ones button 5; each step is a full click. Zero
    // steps send nothing.
    const unsigned int button = steps > 0 ? 4 : 5;
    for (int32_t i = 0; i < std::abs(steps); ++i) {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    }
}

bool TLXTestPointer::apply(const std::vector<tlvi::Action>& actions) {
    using tlvi::Action;
    // Runs before any motion so that moveTo scales with the root size in effect now.
    followScreenChanges();
    TLX11ErrorTrap trap(m_display);
    // X button numbers of the report buttons.
    auto xButton = [](int32_t button) -> unsigned int {
        return button == Action::Left ? 1 : button == Action::Right ? 3 : button == Action::Middle ? 2 : 0;
    };
    for (const Action& a : actions) {
        switch (a.type) {
        case Action::MouseMove:
            XTestFakeRelativeMotionEvent(m_display, a.x, a.y, CurrentTime);
            break;
        case Action::MouseButton:
            setButton(xButton(a.code), FromMouse, a.on);
            break;
        case Action::MouseWheel:
            wheel(a.code);
            break;
        case Action::PointerMove:
        case Action::PenMove:
            moveTo(a.x, a.y);
            break;
        case Action::PointerButton:
            setButton(xButton(a.code), FromPointer, a.on);
            break;
        case Action::PenTouch:
            setButton(1, FromPen, a.on);
            break;
        case Action::PenButton: // barrel buttons: right and middle click
            setButton(a.code == 1 ? 3 : 2, FromPen, a.on);
            break;
        case Action::PenProximity:
            // Proximity has no X counterpart, so it changes nothing.
            break;
        case Action::Key:
            // X servers number the keys of the Linux input layer 8 higher; X key codes end at 255.
            if (a.code + 8 > 255)
                return false;
            XTestFakeKeyEvent(m_display, static_cast<unsigned int>(a.code + 8), a.on ? True : False,
                              CurrentTime);
            break;
        }
    }
    return !trap.failed();
}
