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
