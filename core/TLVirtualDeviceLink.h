#pragma once

#include "core/HidHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Path of the first virtual input device (family vendor id, product id 0xFFFE, usage page 0xFF00)
// that can be opened, or an empty string when there is none.
std::string tlFindVirtualInputDevice(ITLHidService& service);

// One writer's handle on the virtual input device. When a write fails (the service restarted, or
// started after the driver), the device is looked for again and the report written once more; the
// search runs at most once a second, so a missing service costs one search per second at most.
class TLVirtualDeviceLink {
public:
    // Milliseconds on a monotonic clock; tests pass their own.
    using Clock = std::function<int64_t()>;
    static constexpr int64_t ReopenIntervalMs = 1000;

    explicit TLVirtualDeviceLink(std::shared_ptr<ITLHidService> service, Clock clock = {});

    // Finds and opens the device; false when there is none.
    bool open();
    bool isOpen() const { return m_handle.isOpen(); }
    void close() { m_handle.close(); }
    // Writes one report with the device's write time-out.
    bool write(const uint8_t* report, size_t length);
    // Number of device searches so far (tests).
    int searches() const { return m_searches; }

private:
    std::shared_ptr<ITLHidService> m_service;
    HidHandle m_handle;
    Clock m_clock;
    int64_t m_lastSearchMs = 0;
    bool m_searched = false;
    int m_searches = 0;
};
