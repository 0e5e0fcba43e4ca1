#include "core/TLUsbListener.h"

#include "core/HidHandle.h"
#include "core/TLTablet.h"

ITLUsbListener::~ITLUsbListener() = default;

namespace {
std::mutex g_factoryMutex;
TLDeviceWatcherFactory g_factory;
} // namespace

void tlSetDeviceWatcherFactory(TLDeviceWatcherFactory factory) {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    g_factory = std::move(factory);
}

TLDeviceWatcherFactory tlDeviceWatcherFactory() {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    return g_factory;
}

bool tlIsFamilyTabletInterface(const std::string& path) {
    const QString upper = QString::fromStdString(path).toUpper();
    return upper.contains(tlFamilyVendorHex()) && upper.contains(QLatin1String("MI_02"));
}

TLUsbListener::TLUsbListener() : TLUsbListener(tlHidService(), tlDeviceWatcherFactory()) {}

TLUsbListener::TLUsbListener(std::shared_ptr<ITLHidService> service, TLDeviceWatcherFactory factory)
    : m_service(std::move(service)), m_factory(std::move(factory)) {}

TLUsbListener::~TLUsbListener() {
    stop();
}

bool TLUsbListener::start(TLUsbCallback callback, void* user) {
    stop();
    m_callback = std::move(callback);
    m_user = user;
    m_stop = false;
    if (m_factory)
        m_watcher = m_factory();
    // Without a watcher the listener stays silent.
    if (m_watcher)
        m_thread = std::thread(&TLUsbListener::run, this, m_watcher.get());
    return true;
}

void TLUsbListener::stop() {
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
    if (m_watcher)
        m_watcher->wake();
    if (m_thread.joinable())
        m_thread.join();
    m_watcher.reset();
    m_callback = nullptr;
    m_user = nullptr;
}

void TLUsbListener::run(ITLDeviceWatcher* watcher) {
    std::vector<TLDeviceChange> changes;
    while (!m_stop) {
        changes.clear();
        if (!watcher->waitForChanges(changes) && changes.empty()) {
            // Nothing can be watched: stay silent until stopped instead of asking again at once.
            std::unique_lock<std::mutex> lock(m_stopMutex);
            m_stopWake.wait(lock, [this] { return m_stop.load(); });
            return;
        }
        for (const TLDeviceChange& change : changes) {
            if (m_stop)
                return;
            handle(change);
        }
    }
}

void TLUsbListener::handle(const TLDeviceChange& change) {
    if (!tlIsFamilyTabletInterface(change.path))
        return;
    if (!change.arrived) {
        TLTabletContext context;
        context.devicePath = QString::fromStdString(change.path);
        if (m_callback)
            m_callback(context, false, m_user);
        return;
    }
    // Stopping cuts the open short: no further query once stop has been asked for. The pause and
    // the check serve open() alone, which the new owner never calls again.
    auto tablet = std::make_shared<TLTablet>(
        m_service, [this](int ms) { pause(ms); }, [this] { return m_stop.load(); });
    if (!tablet->open(change.path))
        return;
    const TLTabletContext context = tablet->context();
    {
        std::lock_guard<std::mutex> lock(m_arrivingMutex);
        m_arriving = tablet;
    }
    if (!m_stop && m_callback)
        m_callback(context, true, m_user);
    // Not taken over: closed again here (its destruction closes it), as a brief open.
    std::lock_guard<std::mutex> lock(m_arrivingMutex);
    m_arriving.reset();
}

ITLTabletPtr TLUsbListener::takeOpenedTablet(const QString& devicePath) {
    // Only while the arrival's callback runs.
    std::lock_guard<std::mutex> lock(m_arrivingMutex);
    if (!m_arriving || m_arriving->context().devicePath != devicePath)
        return nullptr;
    return std::move(m_arriving);
}

void TLUsbListener::pause(int ms) {
    std::unique_lock<std::mutex> lock(m_stopMutex);
    m_stopWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop.load(); });
}
