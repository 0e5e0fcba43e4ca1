#pragma once

#include "core/TLEvent.h"

// Receives the plain pen samples (pen events that are not mouse actions) from the input injector:
// it publishes them to tablet-aware applications and writes them to the virtual input device.
class ITLPenSink {
public:
    virtual ~ITLPenSink() = default;
    // Starts the sink and opens its own handle on the virtual input device; true when the device
    // was found and opened.
    virtual bool initialize() = 0;
    // False when the event is not a pen event or its report could not be written.
    virtual bool publish(const TLEventPtr& event) = 0;
};
