#pragma once

#include "core/ITLEventInvoker.h"
#include "core/TLEvent.h"

#include <memory>

class ITLKeyboardInjector;

// Keyboard sink: injects a keyboard event as separate key events, modifiers first.
class WinKeyboardDevice {
public:
    // Virtual-key codes of the modifiers as they are sent.
    enum : uint16_t { VkShift = 16, VkControl = 17, VkAlt = 18, VkLeftWin = 91 };
    static constexpr int KeyPauseMs = 5;

    explicit WinKeyboardDevice(std::shared_ptr<ITLKeyboardInjector> injector,
                               TLSleepFunction sleep = tlSleepMilliseconds);
    // Shift, Ctrl, Win (extended), Alt as the modifier bits ask, then the key when it is above 0;
    // each one key event with the event's down flag, followed by a 5 ms pause. True when every key
    // event was injected.
    bool send(const TLKeyboardEvent& event);

private:
    bool sendKey(uint16_t code, bool extended, bool down);

    std::shared_ptr<ITLKeyboardInjector> m_injector;
    TLSleepFunction m_sleep;
};
