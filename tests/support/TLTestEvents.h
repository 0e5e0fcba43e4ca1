#pragma once

#include "core/TLEvent.h"

#include <cstdint>
#include <memory>

// A pen event that carries a mouse action (press or release of `action`, at x, y) for the injector.
inline TLEventPtr mouseAction(int32_t action, bool pressed, int32_t x = 0, int32_t y = 0) {
    TLPenEventData d;
    d.isMouseAction = true;
    d.mouseAction = action;
    d.pressed = pressed ? 1 : 0;
    d.x = x;
    d.y = y;
    return std::make_shared<TLPenEvent>(d);
}
