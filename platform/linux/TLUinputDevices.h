#pragma once

#include "platform/TLVirtualInput.h"

#include <cstdint>
#include <memory>
#include <vector>

// Virtual input through uinput (libevdev): four devices, a pen tablet (absolute X/Y 0..32767,
// pressure 0..8191, tilt, pen and eraser tools, touch, two stylus buttons), an absolute pointer,
// a relative mouse with a wheel and a keyboard (every key code below KEY_MAX: the compositor of a
// Wayland session reads it like any keyboard and applies its own keymap).
class TLUinputDevices : public ITLVirtualInputBackend {
public:
    enum Device : uint8_t { Pen, Pointer, Mouse, Keyboard, DeviceCount };
    // One evdev event for one of the devices.
    struct Event {
        Device device;
        uint16_t type;
        uint16_t code;
        int32_t value;
        bool operator==(const Event& o) const {
            return device == o.device && type == o.type && code == o.code && value == o.value;
        }
    };

    // Null when /dev/uinput cannot be opened or a device cannot be created.
    static std::unique_ptr<TLUinputDevices> create();
    ~TLUinputDevices() override;

    const char* name() const override { return "uinput"; }
    bool apply(const std::vector<tlvi::Action>& actions) override;

    // The evdev events for the actions of one report: each device that got events ends with its
    // own SYN_REPORT, and a pen leaving proximity is a frame of its own.
    static std::vector<Event> translate(const std::vector<tlvi::Action>& actions);

private:
    TLUinputDevices() = default;
    struct libevdev_uinput* m_devices[DeviceCount] = {};
};
