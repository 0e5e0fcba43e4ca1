#pragma once

#include "core/TLTabletContext.h"

#include <functional>
#include <memory>

// Told about every tablet of the family that arrives (its description, true) or leaves (a context
// holding only the device path, false). Runs on the listener's thread.
using TLUsbCallback = std::function<void(const TLTabletContext& context, bool arrived, void* user)>;

// Reports tablets of the family that are plugged in or removed.
class ITLUsbListener {
public:
    virtual ~ITLUsbListener();
    // Starts listening (stopping a previous run first). Always true.
    virtual bool start(TLUsbCallback callback, void* user) = 0;
    // Stops listening and drops the callback; harmless when not started.
    virtual void stop() = 0;
};

using ITLUsbListenerPtr = std::shared_ptr<ITLUsbListener>;
