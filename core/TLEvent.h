#pragma once

#include <cstdint>
#include <memory>

// Output events that the manager hands to the input injector.
class TLEvent {
public:
    enum Kind : int32_t { PenMouse = 0, Keyboard = 1 };
    explicit TLEvent(int32_t kind) : kind(kind) {}
    virtual ~TLEvent();
    const int32_t kind;
};

// Mouse action codes carried by pen events made by a mouse action.
enum TLPenMouseAction : int32_t {
    TLPenMouseNone = 0,
    TLPenMouseLeft = 1,
    TLPenMouseMiddle = 2,
    TLPenMouseRight = 3,
    TLPenMouseNoButton = 4,
    TLPenMouseWheelUp = 5,
    TLPenMouseWheelDown = 6,
};

// Field values of a pen/mouse event; every field is zero unless set.
struct TLPenEventData {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t pressure = 0;
    int32_t tiltX = 0;
    int32_t tiltY = 0;
    int32_t status = 0;
    int32_t eraser = 0;
    bool isMouseAction = false;
    int32_t mouseAction = 0;
    uint8_t pressed = 0;
    uint8_t digitizer = 0;
    int32_t eraserProximity = 0;
    int32_t screenX = 0;
    int32_t screenY = 0;
    int32_t buttons = 0;
};

class TLPenEvent : public TLEvent, public TLPenEventData {
public:
    explicit TLPenEvent(const TLPenEventData& data = {}) : TLEvent(PenMouse), TLPenEventData(data) {}
};

class TLKeyboardEvent : public TLEvent {
public:
    enum Modifier : int32_t { Shift = 1, Ctrl = 2, Win = 4, Alt = 8 };
    TLKeyboardEvent(int32_t modifiers, int32_t key, bool down)
        : TLEvent(Keyboard), modifiers(modifiers), key(key), down(down) {}
    const int32_t modifiers;
    const int32_t key; // Windows virtual-key code, 0 = modifiers only
    const bool down;
};

using TLEventPtr = std::shared_ptr<TLEvent>;
using TLPenEventPtr = std::shared_ptr<TLPenEvent>;
using TLKeyboardEventPtr = std::shared_ptr<TLKeyboardEvent>;
