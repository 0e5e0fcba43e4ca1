#pragma once

// How the emulated tablet reaches the driver: a user-space HID device in a device directory, or a
// USB device that the kernel enumerates through USB/IP (vhci-hcd), so that the driver meets it as a
// hidraw node with a USB parent like real hardware.

#include "platform/TLUserHidProtocol.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLEmulatorLink {
public:
    // Returns true and fills out with the string's bytes; false when the device has no such string.
    using StringHandler = std::function<bool(int index, std::vector<uint8_t>& out)>;
    using OutputHandler = std::function<void(const std::vector<uint8_t>& report)>;
    // Called with the number of readers after one came or went.
    using ConnectionHandler = std::function<void(size_t clients)>;

    virtual ~TLEmulatorLink() = default;
    // Handlers are set before start and called on the link's own thread.
    virtual void setStringHandler(StringHandler h) = 0;
    virtual void setOutputHandler(OutputHandler h) = 0;
    virtual void setConnectionHandler(ConnectionHandler h) = 0;

    // Plugs the device in; false with a message on stderr when that fails. start/stop may repeat.
    virtual bool start(const TLUserHidDescription& description) = 0;
    // Unplugs the device. Harmless when not started.
    virtual void stop() = 0;
    virtual bool running() const = 0;
    // Sends one input report (byte 0 = report id); returns the number of readers that get it.
    virtual size_t sendInputReport(const uint8_t* report, size_t len) = 0;
    virtual size_t clientCount() const = 0;
    // The interface path under which the HID layer lists the device.
    virtual std::string interfacePath() const = 0;
    // A wedged device takes output reports but never completes them; it wedges after `after` more
    // reports have gone through. False when the link cannot.
    virtual bool setOutputWedged(bool /*wedged*/, int /*after*/ = 0) { return false; }
};

std::unique_ptr<TLEmulatorLink> tlCreateUserHidLink(const std::string& dir, const std::string& tag);
// verbose: the USB requests the kernel makes are printed.
std::unique_ptr<TLEmulatorLink> tlCreateUsbIpLink(bool verbose);

// Descriptors of the USB device, exposed for tests: report descriptor (vendor usage page, report id
// 9, input and output reports of the description's lengths), device and configuration descriptors.
std::vector<uint8_t> tlEmulatorReportDescriptor(const TLUserHidDescription& description);
std::vector<uint8_t> tlEmulatorDeviceDescriptor(const TLUserHidDescription& description);
std::vector<uint8_t> tlEmulatorConfigDescriptor(const TLUserHidDescription& description);
