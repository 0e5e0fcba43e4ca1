/*
 * Lists and opens HID devices from two sources chosen by the options: kernel hidraw nodes scanned
 * from sysfs, and user-space devices reached through sockets in a device directory. Enumeration
 * puts hidraw nodes first, then user devices in sorted socket-name order. A user device is listed
 * only when a connection to its socket succeeds. open routes on the node name recovered from the
 * interface path.
 */
#include "platform/linux/TLLinuxHidService.h"

#include "platform/TLHidPath.h"
#include "platform/TLUserHidProtocol.h"
#include "platform/linux/TLHidraw.h"
#include "platform/linux/TLRuntimeDir.h"
#include "platform/linux/TLUserHidClient.h"
#include "platform/linux/TLUserHidSocket.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TLLinuxHidService : public ITLHidService {
public:
    // Resolving the default once here means a missing runtime directory leaves it empty, which
    // each user-device branch checks before use.
    explicit TLLinuxHidService(const TLHidServiceOptions& options) : m_options(options) {
        if (m_options.userDeviceDirectory.empty() && m_options.includeUserDevices)
            m_options.userDeviceDirectory = tlDefaultUserHidDirectory();
    }

    std::vector<TLHidDeviceInfo> enumerate() override {
        std::vector<TLHidDeviceInfo> result;
        if (m_options.includeHidraw)
            for (const TLHidrawNode& n : tlScanHidraw(m_options.sysfsRoot, m_options.devRoot))
                result.push_back(n.info);
        if (m_options.includeUserDevices && !m_options.userDeviceDirectory.empty()) {
            // Each socket is connected to in turn, so one slow device can add up to
            // userDeviceTimeoutMs to this call.
            for (const std::string& name : userSocketNames()) {
                std::unique_ptr<TLUserHidClient> c = connectUser(name);
                if (c)
                    result.push_back(c->info());
            }
        }
        return result;
    }

    std::vector<TLHidDeviceInfo> enumerateMatching(uint16_t vendorId, uint16_t productId) override {
        std::vector<TLHidDeviceInfo> result;
        if (m_options.includeHidraw)
            for (const TLHidrawNode& n : tlScanHidraw(m_options.sysfsRoot, m_options.devRoot))
                if (n.info.vendorId == vendorId && n.info.productId == productId)
                    result.push_back(n.info);
        if (m_options.includeUserDevices && !m_options.userDeviceDirectory.empty()) {
            // Only the sockets whose names carry the ids are connected to: a device of another
            // kind that hangs costs nothing here.
            for (const std::string& name : userSocketNames()) {
                uint16_t vid = 0, pid = 0;
                int iface = -1;
                if (!tlUserHidParseSocketName(name, vid, pid, iface) || vid != vendorId || pid != productId)
                    continue;
                std::unique_ptr<TLUserHidClient> c = connectUser(name);
                if (c)
                    result.push_back(c->info());
            }
        }
        return result;
    }

    // A hidraw node name is never tried as a socket; any other node must parse as a socket name
    // carrying ids before it is connected to.
    std::unique_ptr<ITLHidDevice> open(const std::string& path) override {
        const std::string node = tlHidNodeFromPath(path);
        if (node.empty())
            return nullptr;
        if (tlIsHidrawNode(node)) {
            if (!m_options.includeHidraw)
                return nullptr;
            TLHidrawNode n;
            // The node is described afresh from sysfs, so a node that vanished since enumeration
            // fails here.
            if (!tlDescribeHidraw(m_options.sysfsRoot, m_options.devRoot, node, n))
                return nullptr;
            return TLHidrawDevice::open(n);
        }
        uint16_t vid, pid;
        int iface;
        if (!m_options.includeUserDevices || m_options.userDeviceDirectory.empty() ||
            !tlUserHidParseSocketName(node, vid, pid, iface))
            return nullptr;
        return connectUser(node);
    }

private:
    // Keeps only entries whose names parse as socket names, which drops . and .. and unrelated
    // files; sorting fixes an order readdir leaves unspecified. An unopenable directory yields no
    // names.
    std::vector<std::string> userSocketNames() const {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(m_options.userDeviceDirectory.c_str())) {
            uint16_t vid, pid;
            int iface;
            while (dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (tlUserHidParseSocketName(name, vid, pid, iface))
                    names.push_back(name);
            }
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<TLUserHidClient> connectUser(const std::string& name) {
        const std::string path = m_options.userDeviceDirectory + "/" + name;
        // A socket file failing the privacy check is neither connected to nor removed as stale.
        struct stat st {};
        if (!tlUserHidSocketFileIsPrivate(path, st))
            return nullptr;
        std::unique_ptr<TLUserHidClient> c = TLUserHidClient::connect(path, m_options.userDeviceTimeoutMs);
        // Nobody listens: the device's process has died. Its socket file is removed, unless a new
        // device has taken the name since.
        if (!c && errno == ECONNREFUSED)
            tlUserHidRemoveStaleSocket(m_options.userDeviceDirectory, name);
        return c;
    }

    TLHidServiceOptions m_options;
};

} // namespace

std::shared_ptr<ITLHidService> tlCreateHidService(const TLHidServiceOptions& options) {
    return std::make_shared<TLLinuxHidService>(options);
}

// Empty both when there is no runtime directory and when the devices directory cannot be made
// private.
std::string tlDefaultUserHidDirectory() {
    const std::string runtime = tlRuntimeDirectory();
    if (runtime.empty())
        return std::string();
    const std::string dir = runtime + "/devices";
    return tlEnsurePrivateDirectory(dir) ? dir : std::string();
}
