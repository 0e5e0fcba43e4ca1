#pragma once

#include <memory>
#include <string>

struct _XDisplay;

// Connections to the X server and the one way X errors are handled in this program.
//
// Opening: displayName as for XOpenDisplay, empty meaning the DISPLAY of the environment. The
// caller closes the display with XCloseDisplay. One connection per thread: a display is used by
// the thread that opened it (or handed over whole, never shared).
//
// X errors: Xlib's own handler ends the process on any error, for example when a window vanished
// between two requests. Every Xlib connection of ours is opened through tlOpenX11Display, which
// installs one handler for the whole process that never ends it. An error of a request made under
// a TLX11ErrorTrap is recorded in that trap (on the thread that made the request, for its display
// only, so other threads' errors neither disturb it nor get lost in it); any other error is
// printed to standard error and otherwise ignored. Code that must know whether a request worked
// puts a trap around it:
//
//   TLX11ErrorTrap trap(display);
//   XChangeKeyboardMapping(display, ...);
//   if (trap.failed()) ...            // waits for the server's answer to every request so far
//
// Requests that return a status or a reply (XGetWindowAttributes, XRRGetOutputInfo, ...) still
// return it; the trap tells apart the error from an empty answer where that matters.
//
// New Xlib code in this folder opens its display here and traps what it must check. Code that
// runs inside other programs (the library loaded by drawing programs) must not touch the process's
// Xlib handler at all and uses xcb, whose errors are replies and never end the process.

// Null when the display cannot be opened.
_XDisplay* tlOpenX11Display(const std::string& displayName);
// Owner of a connection: closes it when destroyed.
struct TLX11DisplayCloser {
    void operator()(_XDisplay* display) const;
};
using TLX11Connection = std::unique_ptr<_XDisplay, TLX11DisplayCloser>;
// Null when the display cannot be opened or its server has no XTest extension (the display is then
// closed again).
_XDisplay* tlOpenXTestDisplay(const std::string& displayName);

// Installs the handler described above (again, if somebody replaced it). Done by tlOpenX11Display
// and by every trap; harmless to repeat.
void tlInstallX11ErrorHandler();

// Records the first X error of the requests made on display by this thread while the trap exists.
// Traps nest; an error goes to the innermost trap of its display that was set before the request.
class TLX11ErrorTrap {
public:
    explicit TLX11ErrorTrap(_XDisplay* display);
    ~TLX11ErrorTrap();
    TLX11ErrorTrap(const TLX11ErrorTrap&) = delete;
    TLX11ErrorTrap& operator=(const TLX11ErrorTrap&) = delete;

    // Waits until the server has handled every request made so far; true when one made since the
    // trap was set failed.
    bool failed();
    // The X error code of the first failed request, 0 when none failed (as far as known so far).
    int errorCode() const { return m_errorCode; }

private:
    friend struct TLX11ErrorTrapAccess;
    _XDisplay* m_display;
    unsigned long m_firstSerial;
    int m_errorCode = 0;
    TLX11ErrorTrap* m_outer;
};

// The root window of the display's default screen.
unsigned long tlX11RootWindow(_XDisplay* display);
// True when window exists on the server (it may vanish at any time after).
bool tlX11WindowExists(_XDisplay* display, unsigned long window);
