/*
 * Feeds synthetic input to the kernel through libevdev's uinput support. create() describes four
 * virtual devices (pen tablet, absolute pointer, relative mouse and keyboard) and makes a uinput
 * node for each; if any one fails, the whole call fails. apply() runs a batch of actions through
 * translate(), which maps each action to evdev events on one device and ends each device's frame
 * with SYN_REPORT. It then writes those events to the matching node. The Device enumerators index
 * both m_devices and translate's dirty flags.
 */
#include "platform/linux/TLUinputDevices.h"

#include <algorithm>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <linux/input.h>

namespace {

constexpr int MaxTilt = 90;
// Units per millimetre of the absolute axes. Tablet stacks reject tablets without a resolution; the
// positions span the desktop, so this only sets a nominal size (about 33 cm).
constexpr int AxisResolution = 100;

struct DeviceDeleter {
    void operator()(libevdev* dev) const { libevdev_free(dev); }
};
using EvdevPtr = std::unique_ptr<libevdev, DeviceDeleter>;

// Every device gets the same bus type, vendor and product id; only the name set here tells them
// apart.
EvdevPtr newDevice(const char* name) {
    EvdevPtr dev(libevdev_new());
    if (!dev)
        return dev;
    libevdev_set_name(dev.get(), name);
    libevdev_set_id_bustype(dev.get(), BUS_VIRTUAL);
    libevdev_set_id_vendor(dev.get(), TL_FAMILY_VENDOR_ID);
    libevdev_set_id_product(dev.get(), tlvi::ProductId);
    return dev;
}

void addAbs(libevdev* dev, unsigned int code, int min, int max, int resolution) {
    input_absinfo info{};
    info.minimum = min;
    info.maximum = max;
    info.resolution = resolution;
    libevdev_enable_event_code(dev, EV_ABS, code, &info);
}

void addKeys(libevdev* dev, std::initializer_list<unsigned int> codes) {
    for (unsigned int c : codes)
        libevdev_enable_event_code(dev, EV_KEY, c, nullptr);
}

EvdevPtr describePen() {
    EvdevPtr dev = newDevice("TLTablet virtual pen");
    if (!dev)
        return dev;
    // INPUT_PROP_POINTER marks an indirect device that moves a pointer, as opposed to a
    // direct-input one such as a touch screen.
    libevdev_enable_property(dev.get(), INPUT_PROP_POINTER);
    addAbs(dev.get(), ABS_X, 0, tlvi::MaxCoordinate, AxisResolution);
    addAbs(dev.get(), ABS_Y, 0, tlvi::MaxCoordinate, AxisResolution);
    // Pressure has no physical unit, so its resolution is 0.
    addAbs(dev.get(), ABS_PRESSURE, 0, tlvi::MaxPressure, 0);
    addAbs(dev.get(), ABS_TILT_X, -MaxTilt, MaxTilt, 57); // one unit per degree
    addAbs(dev.get(), ABS_TILT_Y, -MaxTilt, MaxTilt, 57);
    // BTN_TOOL_PEN and BTN_TOOL_RUBBER let one device report either end of the stylus.
    addKeys(dev.get(), {BTN_TOOL_PEN, BTN_TOOL_RUBBER, BTN_TOUCH, BTN_STYLUS, BTN_STYLUS2});
    return dev;
}

EvdevPtr describePointer() {
    EvdevPtr dev = newDevice("TLTablet virtual pointer");
    if (!dev)
        return dev;
    addAbs(dev.get(), ABS_X, 0, tlvi::MaxCoordinate, AxisResolution);
    addAbs(dev.get(), ABS_Y, 0, tlvi::MaxCoordinate, AxisResolution);
    addKeys(dev.get(), {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE});
    return dev;
}

EvdevPtr describeMouse() {
    EvdevPtr dev = newDevice("TLTablet virtual mouse");
    if (!dev)
        return dev;
    // Relative axes need no range, so no absinfo is passed.
    libevdev_enable_event_code(dev.get(), EV_REL, REL_X, nullptr);
    libevdev_enable_event_code(dev.get(), EV_REL, REL_Y, nullptr);
    libevdev_enable_event_code(dev.get(), EV_REL, REL_WHEEL, nullptr);
    addKeys(dev.get(), {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE});
    return dev;
}

EvdevPtr describeKeyboard() {
    EvdevPtr dev = newDevice("TLTablet virtual keyboard");
    if (!dev)
        return dev;
    // The keyboard keys, not the mouse and joystick buttons (BTN_MISC..BTN_GEAR_UP): a device with
    // those would be taken for a pointer.
    for (unsigned int code = KEY_ESC; code <= static_cast<unsigned int>(tlvi::MaxKeyCode); ++code) {
        if (code < BTN_MISC || code > BTN_GEAR_UP)
            libevdev_enable_event_code(dev.get(), EV_KEY, code, nullptr);
    }
    return dev;
}

// Left and Right map to their own buttons; every other value becomes the middle button.
uint16_t buttonCode(int32_t button) {
    switch (button) {
    case tlvi::Action::Left:
        return BTN_LEFT;
    case tlvi::Action::Right:
        return BTN_RIGHT;
    default:
        return BTN_MIDDLE;
    }
}

} // namespace

std::unique_ptr<TLUinputDevices> TLUinputDevices::create() {
    std::unique_ptr<TLUinputDevices> self(new TLUinputDevices());
    // Built in Device order, so descriptions[i] becomes m_devices[i].
    const EvdevPtr descriptions[DeviceCount] = {describePen(), describePointer(), describeMouse(),
                                                describeKeyboard()};
    for (int i = 0; i < DeviceCount; ++i) {
        // With LIBEVDEV_UINPUT_OPEN_MANAGED, libevdev opens /dev/uinput itself. If device i fails,
        // null is returned, and the destructor of self destroys devices 0..i-1 that were already
        // made while skipping the null slots.
        if (!descriptions[i] ||
            libevdev_uinput_create_from_device(descriptions[i].get(), LIBEVDEV_UINPUT_OPEN_MANAGED,
                                               &self->m_devices[i]) != 0)
            return nullptr;
    }
    return self;
}

TLUinputDevices::~TLUinputDevices() {
    for (libevdev_uinput* dev : m_devices) {
        if (dev)
            libevdev_uinput_destroy(dev);
    }
}

std::vector<TLUinputDevices::Event> TLUinputDevices::translate(const std::vector<tlvi::Action>& actions) {
    using tlvi::Action;
    std::vector<Event> out;
    // dirty[d] records that d has events since its last SYN_REPORT, so sync emits a report only
    // for devices that got events.
    bool dirty[DeviceCount] = {};
    auto emit = [&](Device d, uint16_t type, uint16_t code, int32_t value) {
        out.push_back({d, type, code, value});
        dirty[d] = true;
    };
    auto sync = [&](Device d) {
        if (dirty[d])
            out.push_back({d, EV_SYN, SYN_REPORT, 0});
        dirty[d] = false;
    };
    for (const Action& a : actions) {
        switch (a.type) {
        case Action::MouseMove:
            // Zero deltas are skipped: a move of (0,0) alone adds no events and no SYN_REPORT.
            if (a.x)
                emit(Mouse, EV_REL, REL_X, a.x);
            if (a.y)
                emit(Mouse, EV_REL, REL_Y, a.y);
            break;
        case Action::MouseButton:
            emit(Mouse, EV_KEY, buttonCode(a.code), a.on ? 1 : 0);
            break;
        case Action::MouseWheel:
            // The wheel delta is carried in code, not in x or y.
            emit(Mouse, EV_REL, REL_WHEEL, a.code);
            break;
        case Action::PointerMove:
            emit(Pointer, EV_ABS, ABS_X, a.x);
            emit(Pointer, EV_ABS, ABS_Y, a.y);
            break;
        case Action::PointerButton:
            emit(Pointer, EV_KEY, buttonCode(a.code), a.on ? 1 : 0);
            break;
        case Action::PenProximity:
            // Leaving proximity first sets pressure to 0, then releases the tool, and ends the pen
            // frame at once. An "off" action therefore yields ABS_PRESSURE 0, BTN_TOOL_PEN 0 and
            // SYN_REPORT, and a later proximity "on" in the same batch starts a new frame.
            if (!a.on)
                emit(Pen, EV_ABS, ABS_PRESSURE, 0);
            emit(Pen, EV_KEY, a.code == Action::Eraser ? BTN_TOOL_RUBBER : BTN_TOOL_PEN, a.on ? 1 : 0);
            if (!a.on)
                sync(Pen);
            break;
        case Action::PenMove:
            emit(Pen, EV_ABS, ABS_X, a.x);
            emit(Pen, EV_ABS, ABS_Y, a.y);
            emit(Pen, EV_ABS, ABS_PRESSURE, a.pressure);
            // Tilt is clamped to the range the device declared for these axes.
            emit(Pen, EV_ABS, ABS_TILT_X, std::clamp(a.tiltX, -MaxTilt, MaxTilt));
            emit(Pen, EV_ABS, ABS_TILT_Y, std::clamp(a.tiltY, -MaxTilt, MaxTilt));
            break;
        case Action::PenTouch:
            emit(Pen, EV_KEY, BTN_TOUCH, a.on ? 1 : 0);
            break;
        case Action::PenButton:
            // Code 1 is the first stylus button; any other code means the second.
            emit(Pen, EV_KEY, a.code == 1 ? BTN_STYLUS : BTN_STYLUS2, a.on ? 1 : 0);
            break;
        case Action::Key:
            // Each key event is a frame of its own, so a press and its release never merge.
            emit(Keyboard, EV_KEY, static_cast<uint16_t>(a.code), a.on ? 1 : 0);
            sync(Keyboard);
            break;
        }
    }
    // Closing reports are emitted in Device order after the last action. A PenMove followed by a
    // MouseMove with x=3, y=0 gives five pen ABS events, REL_X 3, then a SYN_REPORT for Pen and
    // one for Mouse.
    for (int d = 0; d < DeviceCount; ++d)
        sync(static_cast<Device>(d));
    return out;
}

bool TLUinputDevices::apply(const std::vector<tlvi::Action>& actions) {
    bool ok = true;
    for (const Event& e : translate(actions)) {
        // A failed write marks the batch as failed, but the remaining events are still written.
        if (libevdev_uinput_write_event(m_devices[e.device], e.type, e.code, e.value) != 0)
            ok = false;
    }
    return ok;
}
