#pragma once

#include "core/ITLUsbListener.h"
#include "core/TLTabletSearch.h"
#include "platform/TLDeviceWatcher.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class ITLHidService;

// The device watcher factory every TLUsbListener uses unless one is passed in. The program installs
// the real one at start-up; without one a listener stays silent.
void tlSetDeviceWatcherFactory(TLDeviceWatcherFactory factory);
TLDeviceWatcherFactory tlDeviceWatcherFactory();

// True when an interface path may be a tablet of the family as far as hot-plug is concerned: the
// upper-cased path holds the family vendor id (four upper-case hex digits) and "MI_02".
bool tlIsFamilyTabletInterface(const std::string& path);

// Hot-plug listener: a thread of its own waits on the device watcher. An arriving tablet is opened
// to read its description (which also switches it to the driver's report mode); the callback may
// take the open tablet over (takeOpenedTablet), else it is closed right after. A leaving one is
// reported by its path alone.
class TLUsbListener : public ITLUsbListener {
public:
    // Uses the process-wide HID service and watcher factory.
    TLUsbListener();
    TLUsbListener(std::shared_ptr<ITLHidService> service, TLDeviceWatcherFactory factory);
    ~TLUsbListener() override;

    bool start(TLUsbCallback callback, void* user) override;
    void stop() override;
    ITLTabletPtr takeOpenedTablet(const QString& devicePath) override;

private:
    void run(ITLDeviceWatcher* watcher);
    void handle(const TLDeviceChange& change);
    // Pause that ends early when the listener is being stopped.
    void pause(int ms);

    std::shared_ptr<ITLHidService> m_service;
    TLDeviceWatcherFactory m_factory;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    std::unique_ptr<ITLDeviceWatcher> m_watcher;
    TLUsbCallback m_callback;
    void* m_user = nullptr;
    // The arriving tablet while its callback runs.
    std::mutex m_arrivingMutex;
    std::shared_ptr<ITLTablet> m_arriving;
};
