/*
 * Produces hot-plug changes by polling up to three descriptors: a wake eventfd, a udev monitor
 * filtered to hidraw, and an inotify watch on the user-space device directory. The constructor
 * sets up whichever sources the options allow and records the hidraw nodes present at that moment.
 * waitForChanges then blocks until one source yields at least one change or a wake arrives. A
 * hidraw removal is reported only for a node seen earlier, either at construction or through an
 * add event, because its path comes from the remembered map.
 */
#include "platform/linux/TLLinuxDeviceWatcher.h"

#include "platform/TLHidPath.h"
#include "platform/TLUserHidProtocol.h"
#include "platform/linux/TLHidraw.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

TLLinuxDeviceWatcher::TLLinuxDeviceWatcher(const TLHidServiceOptions& options)
    : m_sysfsRoot(options.sysfsRoot), m_devRoot(options.devRoot) {
    // Non-blocking so that wake() never blocks and the drain loop in waitForChanges stops once the
    // counter is empty; without it, waitForChanges returns false at once.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

    if (options.includeHidraw) {
        m_udev = udev_new();
        if (m_udev)
            m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        // A monitor that cannot be filtered or enabled is dropped, so hidraw changes are then not
        // watched at all.
        if (m_monitor && (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0 ||
                          udev_monitor_enable_receiving(m_monitor) < 0)) {
            udev_monitor_unref(m_monitor);
            m_monitor = nullptr;
        }
        // Nodes present now, so that their removal can be named later.
        if (m_monitor)
            for (const TLHidrawNode& node : tlScanHidraw(m_sysfsRoot, m_devRoot))
                m_hidrawPaths[node.node] = node.info.path;
    }

    // The same directory the HID service would use; an empty result leaves user devices unwatched.
    const std::string dir =
        options.userDeviceDirectory.empty() ? tlDefaultUserHidDirectory() : options.userDeviceDirectory;
    if (options.includeUserDevices && !dir.empty()) {
        m_inotifyFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_inotifyFd >= 0) {
            // IN_ONLYDIR makes the watch fail when the path is not a directory; a failed watch
            // closes the inotify descriptor, so watching() no longer counts it.
            m_watch = ::inotify_add_watch(m_inotifyFd, dir.c_str(),
                                          IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_ONLYDIR);
            if (m_watch < 0) {
                ::close(m_inotifyFd);
                m_inotifyFd = -1;
            }
        }
    }
}

TLLinuxDeviceWatcher::~TLLinuxDeviceWatcher() {
    if (m_inotifyFd >= 0)
        ::close(m_inotifyFd);
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// Adds one to the eventfd counter; several wakes before a wait collapse into one wake-up, since
// waitForChanges drains the counter.
void TLLinuxDeviceWatcher::wake() {
    if (m_wakeFd < 0)
        return;
    const uint64_t one = 1;
    ssize_t n;
    do
        n = ::write(m_wakeFd, &one, sizeof one);
    while (n < 0 && errno == EINTR);
}

// Appends to changes and returns true once at least one was added. A wake returns watching()
// instead, so it can return true with nothing new. Returns false on a poll error other than EINTR,
// or with no wake descriptor.
bool TLLinuxDeviceWatcher::waitForChanges(std::vector<TLDeviceChange>& changes) {
    const size_t before = changes.size();
    for (;;) {
        pollfd fds[3];
        nfds_t count = 0;
        fds[count++] = {m_wakeFd, POLLIN, 0};
        // Indices are rebuilt on every pass because readInotify can close the inotify descriptor,
        // leaving fewer descriptors to poll.
        const int udevIndex = m_monitor ? static_cast<int>(count) : -1;
        if (m_monitor)
            fds[count++] = {udev_monitor_get_fd(m_monitor), POLLIN, 0};
        const int inotifyIndex = m_inotifyFd >= 0 ? static_cast<int>(count) : -1;
        if (m_inotifyFd >= 0)
            fds[count++] = {m_inotifyFd, POLLIN, 0};

        if (m_wakeFd < 0)
            return false; // nothing to wait on, not even a wake-up
        const int ready = ::poll(fds, count, -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A wake takes precedence: pending udev and inotify events stay queued for the next call.
        if (fds[0].revents & POLLIN) {
            uint64_t value;
            while (::read(m_wakeFd, &value, sizeof value) > 0) {
            }
            return watching();
        }
        if (udevIndex >= 0 && (fds[udevIndex].revents & POLLIN))
            readUdev(changes);
        if (inotifyIndex >= 0 && (fds[inotifyIndex].revents & (POLLIN | POLLERR | POLLHUP)))
            readInotify(changes);
        // Events that produce no change, such as unknown removals or unparsable names, loop back
        // to poll rather than returning.
        if (changes.size() > before)
            return true;
    }
}

void TLLinuxDeviceWatcher::readUdev(std::vector<TLDeviceChange>& changes) {
    // Drains queued devices until receive returns null; every received device is unreferenced,
    // whatever its action.
    while (udev_device* dev = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(dev);
        const char* sysname = udev_device_get_sysname(dev);
        if (action && sysname && tlIsHidrawNode(sysname)) {
            TLHidrawNode node;
            if (std::strcmp(action, "add") == 0) {
                if (tlDescribeHidraw(m_sysfsRoot, m_devRoot, sysname, node)) {
                    m_hidrawPaths[sysname] = node.info.path;
                    changes.push_back({node.info.path, true});
                }
            } else if (std::strcmp(action, "remove") == 0) {
                const auto it = m_hidrawPaths.find(sysname);
                if (it != m_hidrawPaths.end()) {
                    changes.push_back({it->second, false});
                    m_hidrawPaths.erase(it);
                }
            }
        }
        udev_device_unref(dev);
    }
}

void TLLinuxDeviceWatcher::readInotify(std::vector<TLDeviceChange>& changes) {
    // Aligned so the buffer can be read through inotify_event pointers.
    alignas(inotify_event) char buf[8192];
    for (;;) {
        const ssize_t n = ::read(m_inotifyFd, buf, sizeof buf);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        // Walks variable-length records, each a fixed header followed by event->len name bytes; a
        // record with a 16-byte name advances offset by sizeof(inotify_event) + 16.
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buf + offset);
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & IN_IGNORED) {
                // The directory itself went away; nothing more will arrive through it.
                ::close(m_inotifyFd);
                m_inotifyFd = -1;
                return;
            }
            // Nameless events and a record whose name runs past the bytes read are skipped.
            if (event->len == 0 || offset > n)
                continue;
            // strnlen because the name is padded with zero bytes up to len; names that are not
            // user-device sockets give an empty path.
            const std::string path =
                tlUserHidInterfacePath(std::string(event->name, ::strnlen(event->name, event->len)));
            if (path.empty())
                continue;
            if (event->mask & (IN_CREATE | IN_MOVED_TO))
                changes.push_back({path, true});
            else if (event->mask & (IN_DELETE | IN_MOVED_FROM))
                changes.push_back({path, false});
        }
    }
}

// The lambda holds its own copy of the options, so every watcher it makes uses the same settings
// after the caller's options are gone.
TLDeviceWatcherFactory tlLinuxDeviceWatcherFactory(const TLHidServiceOptions& options) {
    return [options]() -> std::unique_ptr<ITLDeviceWatcher> {
        return std::make_unique<TLLinuxDeviceWatcher>(options);
    };
}
