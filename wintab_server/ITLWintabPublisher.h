#pragma once

#include "core/TLEvent.h"

// The Wintab half of the pen sink: queues one plain pen sample for the open Wintab contexts of other
// processes and broadcasts the resulting window messages to the connected libraries. The pen sink
// calls it before it writes the sample to the virtual input device.
class ITLWintabPublisher {
public:
    virtual ~ITLWintabPublisher();
    // True when a foreground context of an application that takes its samples through Wintab only
    // took this sample: then no device report is written for it.
    virtual bool publishSample(const TLPenEvent& event) = 0;
};
