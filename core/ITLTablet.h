#pragma once

#include "core/TLTabletContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One raw input report, report id in byte 0. The callee may modify it.
using TLTabletDataCallback = std::function<void(std::vector<uint8_t>&)>;

// A tablet of the family, open for reading.
class ITLTablet {
public:
    virtual ~ITLTablet();
    // Opens the interface at path, reads its description, switches it to the driver's report mode
    // and starts reading reports.
    virtual bool open(const std::string& path) = 0;
    // Stops the reader and closes the device.
    virtual void close() = 0;
    // Replaces the callback that receives every report. False (and nothing changes) when it is empty.
    virtual bool setDataCallback(TLTabletDataCallback callback) = 0;
    virtual void clearDataCallback() = 0;
    virtual const TLTabletContext& context() const = 0;
};

using ITLTabletPtr = std::shared_ptr<ITLTablet>;
