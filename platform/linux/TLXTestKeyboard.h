#pragma once

#include "platform/TLKeyboardInjector.h"

#include <map>
#include <memory>
#include <string>

struct _XDisplay;

// Keyboard injection through the X server's XTest extension: a Windows virtual-key code becomes a
// keysym, the keysym a keycode of the server's keyboard map, and each call one fake key event. The
// extended flag selects the right-hand Ctrl and Alt and the keypad Enter; the Win keys have codes of
// their own (91 left, 92 right, both always extended) and become Super_L and Super_R. A keysym the
// keyboard map lacks is bound to a spare keycode for as long as the injector lives. X errors fail
// the call (see TLX11Display.h); they never end the process.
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
