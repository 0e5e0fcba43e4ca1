#pragma once

#include "core/ITLPenSink.h"
#include "core/TLVirtualDeviceLink.h"
#include "wintab_server/ITLWintabPublisher.h"

#include <memory>

class ITLHidService;

// The pen sink: every plain pen sample goes to the Wintab publisher (when there is one) and, unless
// a foreground Wintab-only application took it, to the virtual input device as an absolute-pointer
// report or, for digitizer samples, as a pen report with the eraser's proximity sequence.
// When the route changes while the pen is in range (the Ink option, the foreground program), the
// device that carried the pen sees it lifted and out of range before the other one is used; a
// sample that takes the pen out of range goes only to the device that had it.
class WinPenDevice : public ITLPenSink {
public:
    // service: the HID service of the virtual input device (empty: the process-wide one).
    // publisher: the Wintab half; empty while there is none.
    explicit WinPenDevice(std::shared_ptr<ITLHidService> service,
                          std::shared_ptr<ITLWintabPublisher> publisher = {},
                          TLVirtualDeviceLink::Clock clock = {});
    ~WinPenDevice() override;

    // Finds and opens the virtual input device; true when it was found and opened.
    bool initialize() override;
    // Publishes one sample. The result is the report write's, or true when a Wintab-only
    // application took the sample; false for events that are not pen events.
    bool publish(const TLEventPtr& event) override;

private:
    // Where a sample goes: to Wintab only, or to the device as a pointer or a pen.
    enum class Route { WintabOnly, Pointer, Digitizer };

    bool writeDigitizer(const TLPenEvent& event);
    // Ends the tool that the route in use holds in range (tip and button up, out of range) where it
    // was last seen.
    bool endRoute();

    TLVirtualDeviceLink m_link;
    std::shared_ptr<ITLWintabPublisher> m_publisher;
    // The eraser's entry has been announced to the system (the pen tool left first).
    bool m_eraserProximitySent = false;
    // The device route that holds the pen in range (WintabOnly: none) and the last position sent.
    Route m_inRange = Route::WintabOnly;
    uint16_t m_lastX = 0;
    uint16_t m_lastY = 0;
};
