#pragma once

#include "core/ITLEventInvoker.h"
#include "core/TLEvent.h"
#include "core/TLVirtualDeviceLink.h"

#include <memory>
#include <string>

// Mouse-action sink: mouse buttons and wheel steps as reports to the virtual input device.
class WinRelativeMouse {
public:
    static constexpr int WheelPauseMs = 3;

    explicit WinRelativeMouse(std::shared_ptr<ITLHidService> service,
                              TLSleepFunction sleep = tlSleepMilliseconds,
                              TLVirtualDeviceLink::Clock clock = {});
    ~WinRelativeMouse();

    // Finds and opens the virtual input device; without one the sink stays closed and writes fail
    // (a failed write looks for the device again, at most once a second).
    bool open();
    bool isOpen() const;
    void close();

    // Writes the report for a mouse-action event; the result is the write's result. Action 0 writes
    // nothing and fails; action 4 and unknown codes let go of every button.
    bool send(const TLPenEvent& event);

private:
    bool write(const uint8_t* report);
    // The buttons held now, as report bits.
    uint8_t heldButtons() const;

    TLVirtualDeviceLink m_link;
    TLSleepFunction m_sleep;
    // Presses not yet released, per button (left, right, middle): the device takes each report's
    // buttons as its new state, so every report carries all that is held, not only the acting
    // button. A click while the same button is held by another source leaves it held.
    int m_presses[3] = {0, 0, 0};
};
