#pragma once

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Everything the sinks do, in order: "key 17 down", "key 91 ext up", "sleep 5", "write 09 05 03 02 ...".
using Trace = std::vector<std::string>;

// A HID service with a fixed list of interfaces whose devices trim trailing zeros off written reports
// for readable traces ("write 09 05 03 02").
class RecordingHid : public ITLHidService {
public:
    RecordingHid(std::shared_ptr<Trace> trace, std::vector<TLHidDeviceInfo> devices)
        : m_trace(std::move(trace)), m_devices(std::move(devices)) {}
    std::vector<TLHidDeviceInfo> enumerate() override { return m_devices; }
    // Devices come and go.
    void setDevices(std::vector<TLHidDeviceInfo> devices) { m_devices = std::move(devices); }
    std::unique_ptr<ITLHidDevice> open(const std::string& path) override {
        if (std::find(unopenable.begin(), unopenable.end(), path) != unopenable.end())
            return nullptr;
        for (const auto& d : m_devices) {
            if (d.path == path) {
                m_trace->push_back("open " + path);
                return std::make_unique<Device>(m_trace, d, failWrites);
            }
        }
        return nullptr;
    }

    // Listed, but every open fails (no access, gone meanwhile).
    std::vector<std::string> unopenable;
    // Every write of every device fails while this is set (the service went away).
    std::shared_ptr<bool> failWrites = std::make_shared<bool>(false);

private:
    class Device : public ITLHidDevice {
    public:
        Device(std::shared_ptr<Trace> trace, TLHidDeviceInfo info, std::shared_ptr<bool> failWrites)
            : m_trace(std::move(trace)), m_info(info), m_failWrites(std::move(failWrites)) {}
        const TLHidDeviceInfo& info() const override { return m_info; }
        bool readReport(uint8_t*, size_t, int) override { return false; }
        bool writeReport(const uint8_t* buf, size_t len, int timeoutMs) override {
            size_t used = len;
            while (used > 0 && buf[used - 1] == 0)
                --used;
            std::string line = "write";
            if (len != tlvi::ReportLength || timeoutMs != tlvi::WriteTimeoutMs)
                line += " len " + std::to_string(len) + " timeout " + std::to_string(timeoutMs);
            line += " " + tlReportToHex(buf, used);
            if (*m_failWrites)
                line += " (failed)";
            m_trace->push_back(line);
            return !*m_failWrites;
        }
        bool indexedString(int, std::vector<uint8_t>&) override { return false; }

    private:
        std::shared_ptr<Trace> m_trace;
        TLHidDeviceInfo m_info;
        std::shared_ptr<bool> m_failWrites;
    };
    std::shared_ptr<Trace> m_trace;
    std::vector<TLHidDeviceInfo> m_devices;
};

inline TLHidDeviceInfo hidInfo(const std::string& path, uint16_t vendor, uint16_t product,
                               uint16_t usagePage) {
    TLHidDeviceInfo i;
    i.path = path;
    i.vendorId = vendor;
    i.productId = product;
    i.usagePage = usagePage;
    i.outputReportLength = 65;
    return i;
}

inline const TLHidDeviceInfo VirtualDevice = hidInfo("vinput", TL_FAMILY_VENDOR_ID, 0xFFFE, 0xFF00);
