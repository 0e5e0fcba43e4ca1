#pragma once

#include "core/TLEvent.h"

#include <cstdint>
#include <functional>
#include <string>

// The injector's pauses (5 ms after a key, 3 ms before a wheel step) go through this, so tests can
// watch them without waiting.
using TLSleepFunction = std::function<void(int milliseconds)>;
void tlSleepMilliseconds(int milliseconds);

// Turns output events into system input.
class ITLEventInvoker {
public:
    virtual ~ITLEventInvoker() = default;
    // Creates and prepares the sinks.
    virtual bool initialize() = 0;
    // Injects one event. False when nothing was injected or the injection failed.
    virtual bool sendEvent(const TLEventPtr& event) = 0;
    // Windows virtual-key code of an upper-case key name; unknown names return false and leave
    // `code` unchanged.
    virtual bool keyCode(const std::string& name, int32_t& code) = 0;
};
