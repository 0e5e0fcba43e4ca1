/*
 * Builds and decodes the fixed-length reports of the tlvi virtual input device. Each builder
 * starts from a header of ReportId, kind and tag and fills its fields. decodeReport checks length
 * and header and passes the bytes to a per-kind decoder that turns them into Actions. State
 * records which buttons, pen tool, tip and barrel buttons were active, so only changes become
 * press, release, proximity and touch actions. The caller's State and action list change only when
 * the whole report decodes.
 */
#include "platform/TLVirtualInput.h"

#include <algorithm>

namespace tlvi {

namespace {

Report emptyReport(uint8_t kind, uint8_t tag) {
    // Value-initialised, so every byte a builder does not set is 0.
    Report r{};
    r[0] = ReportId;
    r[1] = kind;
    r[2] = tag;
    return r;
}

void putU16(Report& r, size_t at, uint16_t v) {
    r[at] = static_cast<uint8_t>(v & 0xFF);
    r[at + 1] = static_cast<uint8_t>(v >> 8);
}

uint16_t getU16(const uint8_t* d, size_t at) {
    return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}

int32_t clampCoordinate(int32_t v) {
    // Only the upper bound is clamped; callers pass 16-bit unsigned values, which are never
    // negative.
    return std::min(v, MaxCoordinate);
}

Action make(Action::Type type, int32_t code, bool on) {
    Action a;
    a.type = type;
    a.code = code;
    a.on = on;
    return a;
}

// Emits press/release actions for the buttons whose bits changed, in the order left, right, middle.
void buttonTransitions(Action::Type type, uint8_t before, uint8_t after, std::vector<Action>& out) {
    static const struct {
        uint8_t bit;
        Action::Button button;
    } order[] = {{ButtonLeft, Action::Left}, {ButtonRight, Action::Right}, {ButtonMiddle, Action::Middle}};
    for (const auto& b : order) {
        // The XOR selects changed bits: with left held before and only right held after, this
        // emits left release, then right press.
        if ((before ^ after) & b.bit)
            out.push_back(make(type, b.button, (after & b.bit) != 0));
    }
}

void decodeRelativeMouse(const uint8_t* d, State& state, std::vector<Action>& out) {
    // Bits other than the three buttons are dropped, so they never reach State.
    const uint8_t buttons = d[3] & (ButtonLeft | ButtonRight | ButtonMiddle);
    // Deltas and wheel are signed bytes, so 0xFF means -1.
    const int8_t dx = static_cast<int8_t>(d[4]);
    const int8_t dy = static_cast<int8_t>(d[5]);
    const int8_t wheel = static_cast<int8_t>(d[6]);
    if (dx != 0 || dy != 0) {
        Action a = make(Action::MouseMove, 0, false);
        a.x = dx;
        a.y = dy;
        out.push_back(a);
    }
    // Order of actions: move, then button changes, then wheel.
    buttonTransitions(Action::MouseButton, state.mouseButtons, buttons, out);
    state.mouseButtons = buttons;
    if (wheel != 0)
        out.push_back(make(Action::MouseWheel, wheel, false));
}

void decodeAbsolutePointer(const uint8_t* d, State& state, std::vector<Action>& out) {
    const uint8_t buttons = d[3] & (ButtonLeft | ButtonRight | ButtonMiddle);
    Action a = make(Action::PointerMove, 0, false);
    a.x = clampCoordinate(getU16(d, 4));
    a.y = clampCoordinate(getU16(d, 6));
    out.push_back(a);
    buttonTransitions(Action::PointerButton, state.pointerButtons, buttons, out);
    state.pointerButtons = buttons;
}

// Takes the pen that is in range out of range: tip up, barrel buttons up, then the tool leaves.
void penLeaves(State& state, std::vector<Action>& out) {
    if (state.penTool == 0)
        return;
    if (state.penTouch)
        out.push_back(make(Action::PenTouch, state.penTool, false));
    // Barrel bits 0 and 1 are reported as buttons 1 and 2.
    for (int i = 0; i < 2; ++i) {
        if (state.penButtons & (1 << i))
            out.push_back(make(Action::PenButton, i + 1, false));
    }
    out.push_back(make(Action::PenProximity, state.penTool, false));
    state.penTool = 0;
    state.penTouch = false;
    state.penButtons = 0;
}

void decodeDigitizer(const uint8_t* d, State& state, std::vector<Action>& out) {
    // Digitizer fields start two bytes in: body[1] is report byte 3 (status), and x, y and
    // pressure are bytes 4-9, as digitizerReport writes them.
    const uint8_t* body = d + 2;
    const uint8_t status = body[1];
    if (!(status & PenInRange)) {
        penLeaves(state, out);
        return;
    }
    // Either the invert or the eraser bit makes the tool the eraser, and either the tip or the
    // eraser bit counts as touching.
    const int32_t tool = (status & (PenInvert | PenEraser)) ? Action::Eraser : Action::Pen;
    const bool touch = (status & (PenTip | PenEraser)) != 0;
    const uint8_t buttons = ((status & PenBarrel) ? 1 : 0) | ((status & PenBarrel2) ? 2 : 0);
    // Switching tools while in range takes the old tool out first: old tool out, new tool in, then
    // the move.
    if (state.penTool != 0 && state.penTool != tool)
        penLeaves(state, out);

    Action move = make(Action::PenMove, 0, false);
    move.x = clampCoordinate(getU16(body, 2));
    move.y = clampCoordinate(getU16(body, 4));
    move.pressure = std::min<int32_t>(getU16(body, 6), MaxPressure);
    move.tiltX = static_cast<int8_t>(body[8]);
    move.tiltY = static_cast<int8_t>(body[9]);
    // Proximity comes before the move, and touch and button changes come after it.
    if (state.penTool == 0) {
        out.push_back(make(Action::PenProximity, tool, true));
        state.penTool = tool;
    }
    out.push_back(move);
    if (touch != state.penTouch) {
        out.push_back(make(Action::PenTouch, tool, touch));
        state.penTouch = touch;
    }
    for (int i = 0; i < 2; ++i) {
        const uint8_t bit = static_cast<uint8_t>(1 << i);
        if ((state.penButtons ^ buttons) & bit)
            out.push_back(make(Action::PenButton, i + 1, (buttons & bit) != 0));
    }
    state.penButtons = buttons;
}

} // namespace

Report relativeMouseReport(uint8_t buttons, int8_t wheel) {
    Report r = emptyReport(KindRelativeMouse, RelativeMouseTag);
    r[3] = buttons;
    r[6] = static_cast<uint8_t>(wheel);
    return r;
}

Report absolutePointerReport(uint16_t x, uint16_t y, uint8_t buttons) {
    Report r = emptyReport(KindAbsolutePointer, AbsolutePointerTag);
    r[3] = buttons;
    putU16(r, 4, x);
    putU16(r, 6, y);
    return r;
}

Report digitizerReport(uint8_t status, uint16_t x, uint16_t y, uint16_t pressure, int8_t tiltX,
                       int8_t tiltY) {
    Report r = emptyReport(KindDigitizer, DigitizerTag);
    r[3] = status;
    putU16(r, 4, x);
    putU16(r, 6, y);
    putU16(r, 8, pressure);
    r[10] = static_cast<uint8_t>(tiltX);
    r[11] = static_cast<uint8_t>(tiltY);
    return r;
}

Report keyboardReport(uint16_t keyCode, bool down) {
    Report r = emptyReport(KindKeyboard, KeyboardTag);
    r[3] = down ? 1 : 0;
    putU16(r, 4, keyCode);
    return r;
}

DecodeResult decodeReport(const uint8_t* data, size_t length, State& state, std::vector<Action>& actions) {
    if (data == nullptr || length != ReportLength)
        return DecodeResult::WrongLength;
    if (data[0] != ReportId)
        return DecodeResult::UnknownKind;
    // Decoders work on a copy of the state and a local list; the wrong-tag and keyboard checks
    // return before any commit, leaving the caller's state and actions as they were.
    State next = state;
    std::vector<Action> out;
    switch (data[1]) {
    case KindRelativeMouse:
        if (data[2] != RelativeMouseTag)
            return DecodeResult::UnknownKind;
        decodeRelativeMouse(data, next, out);
        break;
    case KindAbsolutePointer:
        if (data[2] != AbsolutePointerTag)
            return DecodeResult::UnknownKind;
        decodeAbsolutePointer(data, next, out);
        break;
    case KindDigitizer:
        if (data[2] != DigitizerTag)
            return DecodeResult::UnknownKind;
        decodeDigitizer(data, next, out);
        break;
    case KindKeyboard: {
        const int32_t code = getU16(data, 4);
        // Key reports need a down flag of 0 or 1 and a code in 1..MaxKeyCode.
        if (data[2] != KeyboardTag || data[3] > 1 || code < 1 || code > MaxKeyCode)
            return DecodeResult::UnknownKind;
        out.push_back(make(Action::Key, code, data[3] == 1));
        break;
    }
    default:
        return DecodeResult::UnknownKind;
    }
    state = next;
    // Appends to whatever actions already holds.
    actions.insert(actions.end(), out.begin(), out.end());
    return DecodeResult::Ok;
}

std::string Action::toString() const {
    static const char* names[] = {"MouseMove",    "MouseButton", "MouseWheel", "PointerMove", "PointerButton",
                                  "PenProximity", "PenMove",     "PenTouch",   "PenButton",   "Key"};
    // A type past Key prints as "?".
    std::string s = type <= Key ? names[type] : "?";
    switch (type) {
    case MouseMove:
    case PointerMove:
        return s + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    case PenMove:
        return s + "(" + std::to_string(x) + "," + std::to_string(y) + " p" + std::to_string(pressure) +
               " t" + std::to_string(tiltX) + "," + std::to_string(tiltY) + ")";
    case MouseWheel:
        return s + "(" + std::to_string(code) + ")";
    default:
        // A key with code 30 pressed prints as "Key(30,on)".
        return s + "(" + std::to_string(code) + (on ? ",on)" : ",off)");
    }
}

} // namespace tlvi
