#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One HID interface that appeared or went away, named by the same interface path the HID
// service's enumeration uses.
struct TLDeviceChange {
    std::string path;
    bool arrived = false;
};

// Watches the machine for HID interfaces that arrive or leave. Used from one thread, except wake().
class ITLDeviceWatcher {
public:
    virtual ~ITLDeviceWatcher();
    // Blocks until at least one interface arrived or left, or until wake() is called. The changes
    // are appended to changes in the order they were seen. False when the watcher has nothing it
    // can watch; it then returns only when woken.
    virtual bool waitForChanges(std::vector<TLDeviceChange>& changes) = 0;
    // Makes the current waitForChanges return, or the next one when none is running. Callable
    // from any thread.
    virtual void wake() = 0;
};

// Creates a watcher; nullptr when the system offers no way to watch devices.
using TLDeviceWatcherFactory = std::function<std::unique_ptr<ITLDeviceWatcher>()>;
