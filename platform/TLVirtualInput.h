#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The virtual input device: a HID device that takes the driver's 65-byte output reports and turns
// them into system pointer and pen input. The driver builds the reports below; the virtual input
// device service decodes them. Both sides use this one description of the format.
namespace tlvi {

constexpr uint16_t ProductId = 0xFFFE;
constexpr uint16_t UsagePage = 0xFF00;
constexpr size_t ReportLength = 65;
constexpr uint8_t ReportId = 9;
constexpr int WriteTimeoutMs = 5;

// Byte 1 of a report.
enum Kind : uint8_t { KindRelativeMouse = 5, KindAbsolutePointer = 7, KindDigitizer = 10, KindKeyboard = 12 };
// Byte 2 of a report of the given kind.
constexpr uint8_t RelativeMouseTag = 3;
constexpr uint8_t AbsolutePointerTag = 1;
constexpr uint8_t DigitizerTag = 2;
constexpr uint8_t KeyboardTag = 4;
// Key codes of a keyboard report: the Linux input layer's (evdev) codes 1..MaxKeyCode.
constexpr int32_t MaxKeyCode = 0x2FF;

// Button bits of the relative-mouse and absolute-pointer reports.
enum ButtonBit : uint8_t { ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 4 };

// Bits of the digitizer status byte. 0xA0 hovering pen, 0xA1 pen tip down, 0xC0 out of range,
// 0x24 eraser hovering, 0x2C eraser down.
enum PenStatusBit : uint8_t {
    PenTip = 0x01,
    PenBarrel = 0x02,
    PenInvert = 0x04, // eraser end in range
    PenEraser = 0x08, // eraser end touching
    PenBarrel2 = 0x10,
    PenInRange = 0x20,
};

constexpr int32_t MaxCoordinate = 32767;
constexpr int32_t MaxPressure = 8191;

using Report = std::array<uint8_t, ReportLength>;

Report relativeMouseReport(uint8_t buttons, int8_t wheel);
Report absolutePointerReport(uint16_t x, uint16_t y, uint8_t buttons);
Report digitizerReport(uint8_t status, uint16_t x, uint16_t y, uint16_t pressure, int8_t tiltX, int8_t tiltY);
// One key of the service's keyboard pressed or released (keys on sessions that XTest does not reach).
Report keyboardReport(uint16_t keyCode, bool down);

// One input action decoded from a report.
struct Action {
    enum Type : uint8_t {
        MouseMove,     // relative motion: x, y
        MouseButton,   // code = Button, on = pressed
        MouseWheel,    // code = steps (positive up)
        PointerMove,   // absolute position: x, y (0..32767)
        PointerButton, // code = Button, on = pressed
        PenProximity,  // code = Tool, on = in range
        PenMove,       // x, y (0..32767), pressure (0..8191), tiltX, tiltY (degrees)
        PenTouch,      // code = Tool, on = touching
        PenButton,     // code = 1 or 2 (barrel buttons), on = pressed
        Key,           // code = evdev key code, on = pressed
    };
    enum Button : int32_t { Left = 1, Right = 2, Middle = 3 };
    enum Tool : int32_t { Pen = 1, Eraser = 2 };

    Type type = MouseMove;
    int32_t code = 0;
    bool on = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t pressure = 0;
    int32_t tiltX = 0;
    int32_t tiltY = 0;

    bool operator==(const Action& o) const {
        return type == o.type && code == o.code && on == o.on && x == o.x && y == o.y &&
               pressure == o.pressure && tiltX == o.tiltX && tiltY == o.tiltY;
    }
    bool operator!=(const Action& o) const { return !(*this == o); }
    std::string toString() const;
};

// What the decoder remembers between reports, so that it reports transitions only.
struct State {
    uint8_t mouseButtons = 0;   // ButtonBit mask of the relative mouse
    uint8_t pointerButtons = 0; // ButtonBit mask of the absolute pointer
    int32_t penTool = 0;        // 0 out of range, else Action::Tool
    bool penTouch = false;
    uint8_t penButtons = 0; // bit 0 barrel 1, bit 1 barrel 2
};

enum class DecodeResult { Ok, WrongLength, UnknownKind };

// Decodes one output report. On Ok, appends the actions to `actions` and updates `state`; on any
// other result neither is touched.
DecodeResult decodeReport(const uint8_t* data, size_t length, State& state, std::vector<Action>& actions);

} // namespace tlvi

// Where the virtual input device service sends decoded actions: uinput devices or the X server.
class ITLVirtualInputBackend {
public:
    virtual ~ITLVirtualInputBackend() = default;
    virtual const char* name() const = 0;
    // Applies the actions of one report, in order. False when the system refused them.
    virtual bool apply(const std::vector<tlvi::Action>& actions) = 0;
};
