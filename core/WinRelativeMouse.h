#pragma once

#include "core/HidHandle.h"
#include "core/ITLEventInvoker.h"
#include "core/TLEvent.h"

#include <memory>
#include <string>

// Path of the first virtual input device (family vendor id, product id 0xFFFE, usage page 0xFF00)
// that can be opened, or an empty string when there is none.
std::string tlFindVirtualInputDevice(ITLHidService& service);

// Mouse-action sink: mouse buttons and wheel steps as reports to the virtual input device.
class WinRelativeMouse {
public:
    static constexpr int WheelPauseMs = 3;

    explicit WinRelativeMouse(std::shared_ptr<ITLHidService> service,
                              TLSleepFunction sleep = tlSleepMilliseconds);
    ~WinRelativeMouse();

    // Finds and opens the virtual input device; without one the sink stays closed and writes fail.
    bool open();
    bool isOpen() const;
    void close();

    // Writes the report for a mouse-action event; the result is the write's result. Action 0 writes
    // nothing and fails.
    bool send(const TLPenEvent& event);

private:
    bool write(const uint8_t* report);

    std::shared_ptr<ITLHidService> m_service;
    HidHandle m_handle;
    TLSleepFunction m_sleep;
};
