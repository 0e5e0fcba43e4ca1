/*
 * Builds a table from keysym to evdev code from an xkbcommon keymap, taken either from the X
 * server over xcb or from rule names. forSession tries the server first and falls back to
 * fromLayout with empty names. Both hand their keymap to the constructor, which copies what it
 * needs, so each keymap is released when its smart pointer goes out of scope. keyCode turns a
 * virtual key into a keysym through TLXTestKeyboard::keysymFor and then looks that keysym up in
 * the table.
 */
#include "platform/linux/TLXkbKeyCodeMap.h"

#include "platform/linux/TLXTestKeyboard.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace {

// These deleters release the xkbcommon references on every return path of forSession and
// fromLayout.
struct ContextDeleter {
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
};
struct KeymapDeleter {
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};
struct StateDeleter {
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
using ContextPtr = std::unique_ptr<xkb_context, ContextDeleter>;
using KeymapPtr = std::unique_ptr<xkb_keymap, KeymapDeleter>;
using StatePtr = std::unique_ptr<xkb_state, StateDeleter>;

// xkb key codes are the Linux input layer's codes plus 8.
constexpr xkb_keycode_t EvdevOffset = 8;

ContextPtr newContext() {
    return ContextPtr(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
}

} // namespace

TLXkbKeyCodeMap::TLXkbKeyCodeMap(xkb_keymap* keymap, uint32_t layout, std::string source)
    : m_source(std::move(source)) {
    const xkb_keycode_t min = xkb_keymap_min_keycode(keymap);
    const xkb_keycode_t max = xkb_keymap_max_keycode(keymap);
    // A layout index beyond the map falls back to the first layout; fromLayout always passes 0.
    if (layout >= xkb_keymap_num_layouts(keymap))
        layout = 0;
    // The subtraction of EvdevOffset below needs key codes of at least 8.
    for (xkb_keycode_t kc = min; kc <= max && kc >= EvdevOffset; ++kc) {
        const xkb_keysym_t* syms = nullptr;
        // Keys with fewer layouts repeat their first one.
        const xkb_layout_index_t keyLayout = layout < xkb_keymap_num_layouts_for_key(keymap, kc) ? layout : 0;
        // Level 0 is the key's unshifted level.
        const int n = xkb_keymap_key_get_syms_by_level(keymap, kc, keyLayout, 0, &syms);
        for (int i = 0; i < n; ++i)
            m_codes.emplace(syms[i], static_cast<uint16_t>(kc - EvdevOffset)); // the lowest code wins
    }
}

std::unique_ptr<TLXkbKeyCodeMap> TLXkbKeyCodeMap::forSession(const std::string& displayName) {
    const char* name = displayName.empty() ? nullptr : displayName.c_str();
    // With no name given and no DISPLAY set, X is skipped and the names map is built directly.
    if (name || std::getenv("DISPLAY")) {
        int screen = 0;
        xcb_connection_t* conn = xcb_connect(name, &screen);
        // xcb_connect returns a connection object even on failure, so the error check comes first.
        // Setup fails when the server lacks a usable XKB version.
        if (conn && !xcb_connection_has_error(conn) &&
            xkb_x11_setup_xkb_extension(conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                        XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                        nullptr)) {
            ContextPtr context = newContext();
            const int32_t device = xkb_x11_get_core_keyboard_device_id(conn);
            KeymapPtr keymap(
                context && device >= 0
                    ? xkb_x11_keymap_new_from_device(context.get(), conn, device, XKB_KEYMAP_COMPILE_NO_FLAGS)
                    : nullptr);
            if (keymap) {
                StatePtr state(xkb_x11_state_new_from_device(keymap.get(), conn, device));
                // The effective layout is the group currently active on the core keyboard; without
                // a state, layout 0 is used.
                const uint32_t layout =
                    state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
                // The keymap does not depend on the connection, so it can be closed before the
                // table is built.
                xcb_disconnect(conn);
                return std::unique_ptr<TLXkbKeyCodeMap>(new TLXkbKeyCodeMap(keymap.get(), layout, "x11"));
            }
        }
        if (conn)
            xcb_disconnect(conn);
    }
    // Empty names: xkbcommon takes XKB_DEFAULT_RULES, _MODEL, _LAYOUT, _VARIANT and _OPTIONS.
    return fromLayout({});
}

std::unique_ptr<TLXkbKeyCodeMap> TLXkbKeyCodeMap::fromLayout(const std::string& layout,
                                                             const std::string& variant) {
    ContextPtr context = newContext();
    if (!context)
        return nullptr;
    xkb_rule_names names{};
    // Null names let xkbcommon use the environment or its defaults.
    names.layout = layout.empty() ? nullptr : layout.c_str();
    names.variant = variant.empty() ? nullptr : variant.c_str();
    KeymapPtr keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return nullptr;
    return std::unique_ptr<TLXkbKeyCodeMap>(new TLXkbKeyCodeMap(keymap.get(), 0, "names"));
}

uint16_t TLXkbKeyCodeMap::keyCodeForKeysym(uint32_t keysym) const {
    const auto it = m_codes.find(keysym);
    return it == m_codes.end() ? 0 : it->second;
}

uint16_t TLXkbKeyCodeMap::keyCode(uint16_t virtualKey, bool extended) {
    const unsigned long keysym = TLXTestKeyboard::keysymFor(virtualKey, extended);
    // A virtual key without a keysym gives 0 without a lookup.
    return keysym ? keyCodeForKeysym(static_cast<uint32_t>(keysym)) : 0;
}

bool tlIsWaylandSession() {
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // WAYLAND_DISPLAY counts only when it is non-empty.
    return (type && std::strcmp(type, "wayland") == 0) || (wayland && *wayland);
}
