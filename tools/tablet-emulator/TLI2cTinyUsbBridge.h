#pragma once

#include "TLEmulatedMonitor.h"
#include "TLUsbIpDevice.h"

// A USB-to-I2C bridge of the i2c-tiny-usb kind (the kernel's i2c-tiny-usb driver binds it and makes
// an I2C bus, /dev/i2c-N with i2c-dev) whose bus carries the emulated monitor. The bridge's vendor
// requests on endpoint 0: echo, get functionality, set delay, get status (of the last message:
// address acknowledged or not) and I2C I/O (wValue: message flags, wIndex: address).
class TLI2cTinyUsbBridge final : public TLUsbIpDevice::Function {
public:
    static constexpr uint16_t kVendorId = 0x0403;
    static constexpr uint16_t kProductId = 0xC631;

    explicit TLI2cTinyUsbBridge(TLEmulatedMonitor& monitor) : m_monitor(monitor) {}

    std::vector<uint8_t> deviceDescriptor() override;
    std::vector<uint8_t> configDescriptor() override;
    bool stringDescriptor(int index, std::vector<uint8_t>& bytes) override;
    bool control(const TLUsbIpDevice::Transfer& t, std::vector<uint8_t>& answer) override;

private:
    TLEmulatedMonitor& m_monitor;
    uint8_t m_status = 0;
};
