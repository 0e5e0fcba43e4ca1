#pragma once

#include "platform/TLDeviceWatcher.h"
#include "platform/linux/TLLinuxHidService.h"

#include <map>
#include <memory>
#include <string>

struct udev;
struct udev_monitor;

// Device arrival and removal on Linux, in one poll loop:
//  - kernel hidraw nodes through a libudev monitor (subsystem "hidraw"); a node is described the
//    way the HID service describes it when it arrives, and its path remembered, because the node's
//    sysfs entry is gone by the time its removal is reported;
//  - user-space HID devices through an inotify watch on their directory (the socket names carry the
//    ids, so the path of a removed device follows from its name);
//  - an eventfd that wake() writes to.
// Paths are the same interface paths the HID service lists.
class TLLinuxDeviceWatcher : public ITLDeviceWatcher {
public:
    // Watches what a HID service made with the same options lists: hidraw nodes when
    // includeHidraw, the user-space device directory (empty: the default one) when
    // includeUserDevices.
    explicit TLLinuxDeviceWatcher(const TLHidServiceOptions& options);
    ~TLLinuxDeviceWatcher() override;
    TLLinuxDeviceWatcher(const TLLinuxDeviceWatcher&) = delete;
    TLLinuxDeviceWatcher& operator=(const TLLinuxDeviceWatcher&) = delete;

    bool waitForChanges(std::vector<TLDeviceChange>& changes) override;
    void wake() override;

    // True when at least one source (udev or the directory) is being watched.
    bool watching() const { return m_monitor != nullptr || m_inotifyFd >= 0; }

private:
    void readUdev(std::vector<TLDeviceChange>& changes);
    void readInotify(std::vector<TLDeviceChange>& changes);

    std::string m_sysfsRoot;
    std::string m_devRoot;
    int m_wakeFd = -1;
    int m_inotifyFd = -1;
    int m_watch = -1;
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    std::map<std::string, std::string> m_hidrawPaths; // node name -> interface path
};

// Factory for the hot-plug listener, watching what the HID service made with these options lists.
TLDeviceWatcherFactory
tlLinuxDeviceWatcherFactory(const TLHidServiceOptions& options = TLHidServiceOptions());
