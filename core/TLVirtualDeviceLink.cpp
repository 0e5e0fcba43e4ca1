#include "core/TLVirtualDeviceLink.h"

#include "platform/TLHidService.h"
#include "platform/TLVirtualInput.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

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
        : service(std::move(s)), handle(std::make_unique<HidHandle>(service)), clock(std::move(c)) {}

    ~Connection() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (searcher.joinable())
            searcher.join();
    }

    bool openLocked() {
        handle->close();
        ++generation; // a search under way keeps what this finds
        searched = true;
        lastSearchMs = clock();
        if (!service)
            return false;
        const std::string path = tlFindVirtualInputDevice(*service);
        return !path.empty() && handle->openPath(path);
    }

    // Asks the searcher to look for the device, unless it is at it or looked within the last second.
    void requestSearchLocked() {
        if (searchDue || searchRunning || !service)
            return;
        if (searched && clock() - lastSearchMs < ReopenIntervalMs)
            return;
        searched = true;
        lastSearchMs = clock();
        searchDue = true;
        if (!searcher.joinable())
            searcher = std::thread(&Connection::searchLoop, this);
        wake.notify_all();
    }

    void searchLoop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || searchDue; });
            if (stopping)
                return;
            searchDue = false;
            searchRunning = true;
            const uint64_t started = generation;
            lock.unlock();
            auto found = std::make_unique<HidHandle>(service);
            const std::string path = tlFindVirtualInputDevice(*service);
            const bool opened = !path.empty() && found->openPath(path);
            lock.lock();
            // Closed or opened meanwhile by its owners: their word counts. Otherwise the device
            // found replaces the connection whose write failed, and none found means it is gone.
            if (generation == started) {
                if (opened)
                    handle = std::move(found);
                else
                    handle->close();
            }
            searchRunning = false;
        }
    }

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::shared_ptr<ITLHidService> service;
    std::unique_ptr<HidHandle> handle;
    Clock clock;
    int64_t lastSearchMs = 0;
    bool searched = false;
    uint64_t generation = 0; // one more with every open or close by the owners
    bool searchDue = false;
    bool searchRunning = false;
    bool stopping = false;
    std::thread searcher;
};

namespace {

std::mutex g_connectionsMutex;
std::map<const ITLHidService*, std::weak_ptr<TLVirtualDeviceLink::Connection>> g_connections;

} // namespace

std::string tlFindVirtualInputDevice(ITLHidService& service) {
    // The ids count as read from the opened device: an interface that cannot be opened is passed
    // over, so that a later one can still be used.
    for (const TLHidDeviceInfo& listed : service.enumerateMatching(TL_FAMILY_VENDOR_ID, tlvi::ProductId)) {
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
    if (m_connection->handle->isOpen())
        return true;
    return m_connection->openLocked();
}

bool TLVirtualDeviceLink::isOpen() const {
    std::lock_guard<std::mutex> lock(m_connection->mutex);
    return m_connection->handle->isOpen();
}

void TLVirtualDeviceLink::close() {
    std::lock_guard<std::mutex> lock(m_connection->mutex);
    m_connection->handle->close();
    ++m_connection->generation;
}

bool TLVirtualDeviceLink::write(const uint8_t* report, size_t length) {
    Connection& c = *m_connection;
    std::lock_guard<std::mutex> lock(c.mutex);
    // While the device is being looked for, writes are skipped: the one in use just failed.
    if (c.searchDue || c.searchRunning)
        return false;
    if (c.handle->isOpen() && c.handle->writeReport(report, length, tlvi::WriteTimeoutMs))
        return true;
    c.requestSearchLocked();
    return false;
}

bool TLVirtualDeviceLink::searching() const {
    std::lock_guard<std::mutex> lock(m_connection->mutex);
    return m_connection->searchDue || m_connection->searchRunning;
}
