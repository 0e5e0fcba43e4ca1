#include "platform/linux/TLXTestKeyboard.h"

#include "platform/linux/TLX11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

std::unique_ptr<TLXTestKeyboard> TLXTestKeyboard::open(const std::string& displayName) {
    Display* display = tlOpenXTestDisplay(displayName);
    if (!display)
        return nullptr;
    return std::unique_ptr<TLXTestKeyboard>(new TLXTestKeyboard(display));
}

TLXTestKeyboard::~TLXTestKeyboard() {
    if (!m_display)
        return;
    {
        // Give the spare keycodes back; a failure leaves nothing else to do.
        TLX11ErrorTrap trap(m_display);
        for (const auto& b : m_bound) {
            KeySym none = NoSymbol;
            XChangeKeyboardMapping(m_display, b.second, 1, &none, 1);
        }
        trap.failed();
    }
    XCloseDisplay(m_display);
}

unsigned char TLXTestKeyboard::bindSpareKeycode(unsigned long keysym) {
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(m_display, &minCode, &maxCode);
    KeySym* map =
        XGetKeyboardMapping(m_display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
    if (!map)
        return 0;
    KeyCode spare = 0;
    for (int code = maxCode; code >= minCode && !spare; --code) {
        bool unused = true;
        for (int i = 0; i < perCode && unused; ++i)
            unused = map[(code - minCode) * perCode + i] == NoSymbol;
        bool ours = false;
        for (const auto& b : m_bound)
            ours = ours || b.second == code;
        if (unused && !ours)
            spare = static_cast<KeyCode>(code);
    }
    XFree(map);
    if (!spare)
        return 0;
    KeySym sym = keysym;
    TLX11ErrorTrap trap(m_display);
    XChangeKeyboardMapping(m_display, spare, 1, &sym, 1);
    if (trap.failed())
        return 0;
    m_bound[keysym] = spare;
    return spare;
}

unsigned char TLXTestKeyboard::keycodeFor(unsigned long keysym) {
    const auto bound = m_bound.find(keysym);
    if (bound != m_bound.end())
        return bound->second;
    const KeyCode code = XKeysymToKeycode(m_display, keysym);
    return code ? code : bindSpareKeycode(keysym);
}

unsigned long TLXTestKeyboard::keysymFor(uint16_t vk, bool extended) {
    if (vk >= '0' && vk <= '9')
        return XK_0 + (vk - '0');
    if (vk >= 'A' && vk <= 'Z')
        return XK_a + (vk - 'A');
    if (vk >= 96 && vk <= 105)
        return XK_KP_0 + (vk - 96);
    if (vk >= 112 && vk <= 135)
        return XK_F1 + (vk - 112);
    switch (vk) {
    case 8:
        return XK_BackSpace;
    case 9:
        return XK_Tab;
    case 12:
        return XK_Clear;
    case 13:
        return extended ? XK_KP_Enter : XK_Return;
    case 16:
        return XK_Shift_L;
    case 17:
        return extended ? XK_Control_R : XK_Control_L;
    case 18:
        return extended ? XK_Alt_R : XK_Alt_L;
    case 19:
        return XK_Pause;
    case 20:
        return XK_Caps_Lock;
    case 27:
        return XK_Escape;
    case 32:
        return XK_space;
    case 33:
        return XK_Prior;
    case 34:
        return XK_Next;
    case 35:
        return XK_End;
    case 36:
        return XK_Home;
    case 37:
        return XK_Left;
    case 38:
        return XK_Up;
    case 39:
        return XK_Right;
    case 40:
        return XK_Down;
    case 41:
        return XK_Select;
    case 42: // VK_PRINT
    case 44: // VK_SNAPSHOT
        return XK_Print;
    case 43:
        return XK_Execute;
    case 45:
        return XK_Insert;
    case 46:
        return XK_Delete;
    case 47:
        return XK_Help;
    case 91:
        return XK_Super_L;
    case 92:
        return XK_Super_R;
    case 93:
        return XK_Menu;
    case 106:
        return XK_KP_Multiply;
    case 107:
        return XK_KP_Add;
    case 108:
        return XK_KP_Separator;
    case 109:
        return XK_KP_Subtract;
    case 110:
        return XK_KP_Decimal;
    case 111:
        return XK_KP_Divide;
    case 144:
        return XK_Num_Lock;
    case 145:
        return XK_Scroll_Lock;
    case 160:
        return XK_Shift_L;
    case 161:
        return XK_Shift_R;
    case 162:
        return XK_Control_L;
    case 163:
        return XK_Control_R;
    case 164:
        return XK_Alt_L;
    case 165:
        return XK_Alt_R;
    case 186:
        return XK_semicolon;
    case 187:
        return XK_equal;
    case 188:
        return XK_comma;
    case 189:
        return XK_minus;
    case 190:
        return XK_period;
    case 191:
        return XK_slash;
    case 192:
        return XK_grave;
    case 219:
        return XK_bracketleft;
    case 220:
        return XK_backslash;
    case 221:
        return XK_bracketright;
    case 222:
        return XK_apostrophe;
    default:
        return NoSymbol;
    }
}

bool TLXTestKeyboard::injectKey(uint16_t virtualKey, bool extended, bool down) {
    const KeySym sym = keysymFor(virtualKey, extended);
    if (sym == NoSymbol || !m_display)
        return false;
    const KeyCode code = keycodeFor(sym);
    if (code == 0)
        return false;
    TLX11ErrorTrap trap(m_display);
    if (!XTestFakeKeyEvent(m_display, code, down ? True : False, CurrentTime))
        return false;
    return !trap.failed();
}
