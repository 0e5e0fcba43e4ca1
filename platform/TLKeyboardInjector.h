#pragma once

#include <cstdint>

// Keyboard injection into the window system. One call injects exactly one key event.
class ITLKeyboardInjector {
public:
    virtual ~ITLKeyboardInjector() = default;
    // virtualKey is a Windows virtual-key code; extended is the extended-key flag (it selects the
    // right-hand Ctrl/Alt, the keypad Enter and the right Win key). False when the code has no key
    // on this system or the event could not be sent.
    virtual bool injectKey(uint16_t virtualKey, bool extended, bool down) = 0;
};

// The session's keyboard map in the Linux input layer's key codes (evdev), for sessions where keys
// are typed on the virtual input device service's keyboard instead of through the window system.
class ITLKeyCodeMap {
public:
    virtual ~ITLKeyCodeMap() = default;
    // The key code of the key whose first level types what the virtual-key code stands for (the key
    // XTest would press for it), or 0 when no key of the map types it.
    virtual uint16_t keyCode(uint16_t virtualKey, bool extended) = 0;
};
