#pragma once

#include "platform/TLHidService.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The HID service every HidHandle uses unless one is passed in. The program installs the real one at
// start-up; until then it is empty and every open fails.
void tlSetHidService(std::shared_ptr<ITLHidService> service);
std::shared_ptr<ITLHidService> tlHidService();

// Owner of one open HID interface: timed report reads and writes, indexed strings, and the
// attributes and report lengths of the interface. Not copyable; closes the device when destroyed.
class HidHandle {
public:
    // Uses the process-wide service.
    HidHandle();
    explicit HidHandle(std::shared_ptr<ITLHidService> service);
    ~HidHandle();
    HidHandle(const HidHandle&) = delete;
    HidHandle& operator=(const HidHandle&) = delete;

    // Opens the interface named by path (a handle that is already open is closed first) and reads
    // its attributes and report lengths. False when the device is absent or cannot be opened.
    bool openPath(const std::string& path);
    // One input report into buf (len bytes), true only when it arrived within timeoutMs. A negative
    // time-out waits until a report arrives or interruptReads is called (see canInterruptReads).
    bool readReport(uint8_t* buf, size_t len, int timeoutMs);
    bool canInterruptReads() const;
    // Ends a pending read from another thread; later reads fail until the handle is opened again.
    void interruptReads();
    // One output report, true only when it was written within timeoutMs.
    bool writeReport(const uint8_t* buf, size_t len, int timeoutMs);
    // Indexed string index into buf: the bytes the device sent, cut to len; the rest of buf is zeroed.
    bool indexedString(int index, uint8_t* buf, size_t len);
    void close();

    bool isOpen() const { return m_device != nullptr; }
    uint16_t vendorId() const { return m_vendorId; }
    uint16_t productId() const { return m_productId; }
    const std::string& path() const { return m_path; }
    uint16_t inputReportLength() const { return m_inputReportLength; }
    uint16_t outputReportLength() const { return m_outputReportLength; }

private:
    std::shared_ptr<ITLHidService> m_service;
    std::unique_ptr<ITLHidDevice> m_device;
    uint16_t m_vendorId = 0;
    uint16_t m_productId = 0;
    std::string m_path;
    uint16_t m_inputReportLength = 0;
    uint16_t m_outputReportLength = 0;
};
