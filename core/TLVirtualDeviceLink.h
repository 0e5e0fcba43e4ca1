#pragma once

#include "core/HidHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Path of the first virtual input device (family vendor id, product id 0xFFFE, usage page 0xFF00)
// that can be opened, or an empty string when there is none.
std::string tlFindVirtualInputDevice(ITLHidService& service);

// A writer's way to the virtual input device. Every link on the same HID service shares one
// connection, so the pen and mouse sinks' reports reach the device in the order they were written.
// When a write fails (the service restarted, hung, or started after the driver), the device is
// looked for again on a thread of the connection, at most once a second; writes are skipped (they
// fail at once) until that search ends, with the device found anew or known to be gone. A writer
// never waits for a search.
class TLVirtualDeviceLink {
public:
    // Milliseconds on a monotonic clock; tests pass their own.
    using Clock = std::function<int64_t()>;
    static constexpr int64_t ReopenIntervalMs = 1000;

    // The clock of the first link on a service is the one the connection keeps.
    explicit TLVirtualDeviceLink(std::shared_ptr<ITLHidService> service, Clock clock = {});
    ~TLVirtualDeviceLink();

    // Finds and opens the device (again); false when there is none.
    bool open();
    bool isOpen() const;
    void close();
    // Writes one report with the device's write time-out.
    bool write(const uint8_t* report, size_t length);
    // Whether a search for the device is under way.
    bool searching() const;

    struct Connection;

private:
    std::shared_ptr<Connection> m_connection;
};
