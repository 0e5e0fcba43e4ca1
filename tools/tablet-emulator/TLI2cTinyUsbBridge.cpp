/*
 * Serves the emulated monitor's I2C bus as a USB device. The descriptors identify an i2c-tiny-usb
 * style bridge, and control() turns vendor requests on endpoint 0 into reads and writes of the
 * monitor. Each message's acknowledgement is kept in m_status and is reported only through a later
 * get-status request, so the transfer itself succeeds even when the monitor does not acknowledge.
 */
#include "TLI2cTinyUsbBridge.h"

namespace {

constexpr uint8_t kCmdEcho = 0;
constexpr uint8_t kCmdGetFunc = 1;
constexpr uint8_t kCmdSetDelay = 2;
constexpr uint8_t kCmdGetStatus = 3;
constexpr uint8_t kCmdI2cIo = 4; // | 1 begin (start condition), | 2 end (stop condition)
constexpr uint8_t kStatusAck = 1;
constexpr uint8_t kStatusNak = 2;
constexpr uint16_t kFlagRead = 0x0001;
// Plain I2C messages and the SMBus transfers the kernel builds from them.
constexpr uint32_t kFunctionality = 0x0EFF0009;

void putLe16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

// Widens each character to one little-endian UTF-16 unit with a zero high byte, so "TA" becomes 54
// 00 41 00. No length or type is added here; standardControl prepends them.
std::vector<uint8_t> utf16(const char* text) {
    std::vector<uint8_t> out;
    for (const char* p = text; *p; ++p)
        putLe16(out, uint8_t(*p));
    return out;
}

} // namespace

std::vector<uint8_t> TLI2cTinyUsbBridge::deviceDescriptor() {
    std::vector<uint8_t> r = {18, 1};
    putLe16(r, 0x0110);
    r.insert(r.end(), {0xFF, 0, 0, 8});
    putLe16(r, kVendorId);
    putLe16(r, kProductId);
    putLe16(r, 0x0104); // firmware version 1.4
    r.insert(r.end(), {1, 2, 0, 1});
    return r;
}

std::vector<uint8_t> TLI2cTinyUsbBridge::configDescriptor() {
    // One vendor-class interface without endpoints: everything goes over endpoint 0.
    return {9, 2, 18, 0, 1, 1, 0, 0x80, 50, 9, 4, 0, 0, 0, 0xFF, 0, 0, 0};
}

bool TLI2cTinyUsbBridge::stringDescriptor(int index, std::vector<uint8_t>& bytes) {
    if (index == 1)
        bytes = utf16("TALVO");
    else if (index == 2)
        bytes = utf16("TLTablet emulated monitor bus");
    else
        return false;
    return true;
}

bool TLI2cTinyUsbBridge::control(const TLUsbIpDevice::Transfer& t, std::vector<uint8_t>& answer) {
    const uint8_t type = t.setup[0], request = t.setup[1];
    const uint16_t value = uint16_t(t.setup[2] | (t.setup[3] << 8));
    const uint16_t index = uint16_t(t.setup[4] | (t.setup[5] << 8));
    // For requests that are not vendor requests, only SET_INTERFACE (11) and CLEAR_FEATURE (1)
    // aimed at an interface succeed, and they carry no data; anything else stalls.
    if ((type & 0x60) != 0x40) { // standard requests to the interface (SET_INTERFACE, ...)
        answer.clear();
        return (type & 0x1F) == 1 && (request == 11 || request == 1);
    }
    switch (request) {
    case kCmdEcho:
        // Echo answers with wValue as two little-endian bytes, so value 0x1234 answers 34 12.
        answer.clear();
        putLe16(answer, value);
        return true;
    case kCmdGetFunc:
        answer = {uint8_t(kFunctionality), uint8_t(kFunctionality >> 8), uint8_t(kFunctionality >> 16),
                  uint8_t(kFunctionality >> 24)};
        return true;
    case kCmdSetDelay:
        answer.clear();
        return true;
    case kCmdGetStatus:
        answer = {m_status};
        return true;
    default:
        break;
    }
    // Requests 4 to 7 are I2C I/O. The begin and end bits are accepted but not acted on, and each
    // message goes to the monitor whole. The address is the low seven bits of wIndex.
    if ((request & ~3) != kCmdI2cIo)
        return false;
    const uint8_t address = uint8_t(index & 0x7F);
    if (value & kFlagRead) {
        answer.assign(t.length, 0);
        m_status = m_monitor.i2cRead(address, answer.data(), answer.size()) ? kStatusAck : kStatusNak;
    } else {
        answer.clear();
        m_status = m_monitor.i2cWrite(address, t.data.data(), t.data.size()) ? kStatusAck : kStatusNak;
    }
    return true;
}
