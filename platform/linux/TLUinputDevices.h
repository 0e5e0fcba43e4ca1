#pragma once

#include "platform/TLVirtualInput.h"

#include <cstdint>
#include <memory>
#include <vector>

// Virtual input through uinput (libevdev): three devices, a pen tablet (absolute X/Y 0..32767,
// pressure 0..8191, tilt, pen and eraser tools, touch, two stylus buttons), an absolute pointer
// and a relative mouse with a wheel.
class TLUinputDevices : public ITLVirtualInputBackend {
public:
    enum Device : uint8_t { Pen, Pointer, Mouse, DeviceCount };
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
