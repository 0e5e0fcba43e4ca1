#include "platform/linux/TLX11Keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

TLX11Keymap::TLX11Keymap(const std::string& displayName) : m_display(tlOpenX11Display(displayName)) {}

uint32_t TLX11Keymap::baseKeysym(uint32_t keycode) {
    if (!m_display || keycode < 8 || keycode > 255)
        return 0;
    XkbStateRec state{};
    const unsigned group = XkbGetState(m_display.get(), XkbUseCoreKbd, &state) == Success ? state.group : 0;
    TLX11ErrorTrap trap(m_display.get());
    const KeySym sym = XkbKeycodeToKeysym(m_display.get(), KeyCode(keycode), int(group), 0);
    return sym == NoSymbol ? 0 : uint32_t(sym);
}
