#pragma once

// Kernel hidraw nodes: description from sysfs and report I/O on the node.
//
// sysfs layout used (paths below <sysfs root>):
//   class/hidraw/hidrawN/device           -> the HID device directory, holding
//       uevent                               HID_ID=<bus>:<vendor>:<product> (hex)
//       report_descriptor                    the raw report descriptor
//   <HID device dir>/..                      the USB interface (bInterfaceNumber, hex)
//   <HID device dir>/../..                   the USB device (busnum, devnum: decimal)

#include "platform/TLHidService.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct TLHidrawNode {
    std::string node;       // "hidraw3"
    std::string devicePath; // "/dev/hidraw3"
    TLHidDeviceInfo info;
    bool usesReportIds = false;
    int usbBus = -1; // USB bus and address of the parent USB device, -1 when not USB
    int usbAddress = -1;
};

// Reads HID_ID from the text of a uevent file. False when missing or malformed.
bool tlParseHidId(const std::string& uevent, uint16_t& bus, uint16_t& vendorId, uint16_t& productId);

// Describes one node; false when the node is missing or its descriptor cannot be parsed.
bool tlDescribeHidraw(const std::string& sysfsRoot, const std::string& devRoot, const std::string& node,
                      TLHidrawNode& out);
// Every node that can be described, in node number order.
std::vector<TLHidrawNode> tlScanHidraw(const std::string& sysfsRoot, const std::string& devRoot);

class TLHidrawDevice : public ITLHidDevice {
public:
    static std::unique_ptr<TLHidrawDevice> open(const TLHidrawNode& node);
    ~TLHidrawDevice() override;

    const TLHidDeviceInfo& info() const override { return m_node.info; }
    bool readReport(uint8_t* buf, size_t len, int timeoutMs) override;
    bool writeReport(const uint8_t* buf, size_t len, int timeoutMs) override;
    // USB string descriptor <index> of the parent USB device (language 0x0409) through libusb.
    bool indexedString(int index, std::vector<uint8_t>& out) override;
    bool canInterruptReads() const override { return m_wakeFd >= 0; }
    void interruptReads() override;

private:
    TLHidrawDevice(int fd, const TLHidrawNode& node);

    int m_fd = -1;
    int m_wakeFd = -1; // eventfd, readable once reads are interrupted
    TLHidrawNode m_node;
    std::atomic<bool> m_gone{false};
    std::mutex m_usbMutex;
    struct libusb_context* m_usb = nullptr;
    struct libusb_device_handle* m_usbHandle = nullptr;
};
