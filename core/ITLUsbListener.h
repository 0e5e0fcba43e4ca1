#pragma once

#include "core/ITLTablet.h"
#include "core/TLTabletContext.h"

#include <QString>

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
    // During an arrival's callback: the tablet the listener opened to describe it (open, switched
    // to report mode and reading, no data callback yet), which the caller takes over so the device
    // is opened once. Empty when there is none; whatever is not taken is closed after the callback.
    virtual ITLTabletPtr takeOpenedTablet(const QString& devicePath) {
        (void)devicePath;
        return nullptr;
    }
};

using ITLUsbListenerPtr = std::shared_ptr<ITLUsbListener>;
