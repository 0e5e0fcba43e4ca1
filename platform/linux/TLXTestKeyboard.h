#pragma once

#include "platform/TLKeyboardInjector.h"

#include <map>
#include <memory>
#include <string>

struct _XDisplay;

// Keyboard injection through the X server's XTest extension: a Windows virtual-key code becomes a
// keysym (Win is Super; the extended flag selects the right-hand Ctrl, Alt and Win and the keypad
// Enter), the keysym a keycode of the server's keyboard map, and each call one fake key event. A
// keysym the keyboard map lacks is bound to a spare keycode for as long as the injector lives.
class TLXTestKeyboard : public ITLKeyboardInjector {
public:
    // displayName empty: the default display. Null when the display cannot be opened or has no
    // XTest extension.
    static std::unique_ptr<TLXTestKeyboard> open(const std::string& displayName = {});
    ~TLXTestKeyboard() override;

    bool injectKey(uint16_t virtualKey, bool extended, bool down) override;

    // The keysym a virtual-key code stands for, 0 when it has none.
    static unsigned long keysymFor(uint16_t virtualKey, bool extended);

private:
    explicit TLXTestKeyboard(_XDisplay* display) : m_display(display) {}
    unsigned char keycodeFor(unsigned long keysym);
    unsigned char bindSpareKeycode(unsigned long keysym);

    _XDisplay* m_display;
    std::map<unsigned long, unsigned char> m_bound; // keysym -> spare keycode bound to it
};
