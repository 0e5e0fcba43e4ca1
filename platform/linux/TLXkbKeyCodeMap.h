#pragma once

#include "platform/TLKeyboardInjector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct xkb_keymap;

// The keyboard map of the session through xkbcommon: the X server's map (xkbcommon-x11, also under
// XWayland) when a display can be reached, else the map the XKB_DEFAULT_* variables (or xkbcommon's
// defaults) name. A virtual-key code becomes a keysym (as for XTest), the keysym the lowest key code
// that carries it on the first level of the active layout, and that key code minus 8 the evdev code.
class TLXkbKeyCodeMap : public ITLKeyCodeMap {
public:
    // displayName empty: $DISPLAY. Falls back to the named map when no X server answers. Null when
    // xkbcommon cannot build a map at all.
    static std::unique_ptr<TLXkbKeyCodeMap> forSession(const std::string& displayName = {});
    // The map of the given layout (and variant), e.g. "de"; tests and the names fallback.
    static std::unique_ptr<TLXkbKeyCodeMap> fromLayout(const std::string& layout,
                                                       const std::string& variant = {});

    uint16_t keyCode(uint16_t virtualKey, bool extended) override;
    // The evdev code that types the keysym on the first level, 0 when none does.
    uint16_t keyCodeForKeysym(uint32_t keysym) const;
    // Where the map came from: "x11" or "names".
    const std::string& source() const { return m_source; }

private:
    TLXkbKeyCodeMap(xkb_keymap* keymap, uint32_t layout, std::string source);

    std::map<uint32_t, uint16_t> m_codes; // keysym -> evdev code
    std::string m_source;
};

// True on a Wayland session (XDG_SESSION_TYPE=wayland, or WAYLAND_DISPLAY set): XTest reaches only
// the X clients there, so keys go to the virtual input device service's keyboard.
bool tlIsWaylandSession();
