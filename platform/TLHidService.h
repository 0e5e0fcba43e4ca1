#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One HID interface as the enumeration sees it.
struct TLHidDeviceInfo {
    // Windows-style interface path: \\?\HID#VID_vvvv&PID_pppp&MI_ii#<node>
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    int interfaceNumber = -1;        // -1 when the device has no USB interface number
    uint16_t usagePage = 0;          // top-level usage page
    uint16_t inputReportLength = 0;  // longest input report, report id byte included
    uint16_t outputReportLength = 0; // longest output report, report id byte included
};

// A report as text: lower-case hex bytes with one space between them ("09 05 03 ...").
std::string tlReportToHex(const uint8_t* data, size_t length);

// An open HID interface. Reports carry the report id in byte 0.
class ITLHidDevice {
public:
    virtual ~ITLHidDevice();
    virtual const TLHidDeviceInfo& info() const = 0;
    // Reads one input report into buf (at most len bytes). True only when a report arrived within
    // timeoutMs; a read that times out is abandoned. A device that vanished is a failed read.
    virtual bool readReport(uint8_t* buf, size_t len, int timeoutMs) = 0;
    // Writes one output report. False when it cannot be completed within timeoutMs.
    virtual bool writeReport(const uint8_t* buf, size_t len, int timeoutMs) = 0;
    // Indexed string of the device, bytes as the device sent them (descriptor header stripped).
    virtual bool indexedString(int index, std::vector<uint8_t>& out) = 0;
    // True when readReport also takes a negative time-out (wait until a report arrives) and
    // interruptReads can end such a wait. Devices that cannot do this keep to timed reads.
    virtual bool canInterruptReads() const { return false; }
    // Ends the pending read and makes every later read fail at once; safe from any thread.
    virtual void interruptReads() {}
};

// Enumeration and opening of HID interfaces (kernel hidraw nodes and user-space devices).
class ITLHidService {
public:
    virtual ~ITLHidService();
    virtual std::vector<TLHidDeviceInfo> enumerate() = 0;
    // The interfaces with the given vendor and product id. Services that can tell the ids without
    // talking to a device (a user-space device's socket name carries them) skip the others.
    virtual std::vector<TLHidDeviceInfo> enumerateMatching(uint16_t vendorId, uint16_t productId);
    // nullptr when the path does not name a present device or it cannot be opened.
    virtual std::unique_ptr<ITLHidDevice> open(const std::string& path) = 0;
};
