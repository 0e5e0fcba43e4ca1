#include "core/TLVirtualDeviceLink.h"

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

#include <chrono>
#include <map>
#include <mutex>

namespace {

bool isVirtualInputDevice(const TLHidDeviceInfo& info) {
    return info.vendorId == TL_FAMILY_VENDOR_ID && info.productId == tlvi::ProductId &&
           info.usagePage == tlvi::UsagePage;
}

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct TLVirtualDeviceLink::Connection {
    Connection(std::shared_ptr<ITLHidService> s, Clock c)
        : service(s), handle(std::move(s)), clock(std::move(c)) {}

    bool openLocked() {
        handle.close();
        searched = true;
        lastSearchMs = clock();
        if (!service)
            return false;
        const std::string path = tlFindVirtualInputDevice(*service);
        return !path.empty() && handle.openPath(path);
    }

    std::mutex mutex;
    std::shared_ptr<ITLHidService> service;
    HidHandle handle;
    Clock clock;
    int64_t lastSearchMs = 0;
    bool searched = false;
};

namespace {

std::mutex g_connectionsMutex;
std::map<const ITLHidService*, std::weak_ptr<TLVirtualDeviceLink::Connection>> g_connections;

} // namespace

std::string tlFindVirtualInputDevice(ITLHidService& service) {
    // The ids count as read from the opened device: an interface that cannot be opened is passed
    // over, so that a later one can still be used.
    for (const TLHidDeviceInfo& listed : service.enumerate()) {
        if (!isVirtualInputDevice(listed))
            continue;
        const std::unique_ptr<ITLHidDevice> device = service.open(listed.path);
        if (device && isVirtualInputDevice(device->info()))
            return listed.path;
    }
    return {};
}

TLVirtualDeviceLink::TLVirtualDeviceLink(std::shared_ptr<ITLHidService> service, Clock clock) {
    if (!service)
        service = tlHidService();
    std::lock_guard<std::mutex> lock(g_connectionsMutex);
    auto& slot = g_connections[service.get()];
    m_connection = slot.lock();
    if (!m_connection) {
        m_connection =
            std::make_shared<Connection>(std::move(service), clock ? std::move(clock) : Clock(steadyMs));
        slot = m_connection;
    }
}

TLVirtualDeviceLink::~TLVirtualDeviceLink() {
    const ITLHidService* key = m_connection->service.get();
    std::lock_guard<std::mutex> lock(g_connectionsMutex);
    m_connection.reset();
    const auto it = g_connections.find(key);
    if (it != g_connections.end() && it->second.expired())
        g_connections.erase(it);
}

bool TLVirtualDeviceLink::open() {
    std::lock_guard<std::mutex> lock(m_connection->mutex);
    // A connection already opened by the other sink is used as it is.
    if (m_connection->handle.isOpen())
        return true;
    return m_connection->openLocked();
}

bool TLVirtualDeviceLink::isOpen() const {
    std::lock_guard<std::mutex> lock(m_connection->mutex);
    return m_connection->handle.isOpen();
}

void TLVirtualDeviceLink::close() {
    std::lock_guard<std::mutex> lock(m_connection->mutex);
    m_connection->handle.close();
}

bool TLVirtualDeviceLink::write(const uint8_t* report, size_t length) {
    Connection& c = *m_connection;
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.handle.isOpen() && c.handle.writeReport(report, length, tlvi::WriteTimeoutMs))
        return true;
    if (c.searched && c.clock() - c.lastSearchMs < ReopenIntervalMs)
        return false;
    if (!c.openLocked())
        return false;
    return c.handle.writeReport(report, length, tlvi::WriteTimeoutMs);
}
