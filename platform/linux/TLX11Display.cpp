#include "platform/linux/TLX11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

Display* tlOpenX11Display(const std::string& displayName) {
    return XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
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
