/*
 * Keeps a reconnecting connection to the driver's pipe on a worker thread. start spawns run, which
 * replaces a missing or dropped endpoint under m_mutex and then sleeps on m_wake for the interval
 * or until stop. Received bytes go from the endpoint's reader thread straight to the stored
 * callback.
 */
#include "penlink/IPCClient.h"

#include "wintab/WintabFormat.h"

#include <chrono>

IPCClient::IPCClient(std::shared_ptr<wintab::ITLWintabPlatform> platform, uint32_t intervalMs)
    : m_platform(std::move(platform)), m_intervalMs(intervalMs) {}

IPCClient::~IPCClient() {
    stop();
}

void IPCClient::start(RecordCallback onRecord) {
    // Ends any earlier worker and connection first, so m_onRecord is never reassigned while a
    // reader can still call it.
    stop();
    m_onRecord = std::move(onRecord);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = false;
    }
    const uint32_t interval = m_intervalMs;
    m_worker = std::thread([this, interval] { run(interval); });
}

void IPCClient::stop() {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    // The endpoint is taken out under the lock but destroyed outside it, so a caller of
    // connected() is not held while its reader is joined; the worker is already joined, so none
    // can replace it afterwards.
    std::shared_ptr<wintab::InterprocessCommunication> endpoint;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        endpoint.swap(m_endpoint);
    }
    // Shuts the connection down, which wakes its reader, and joins it.
    endpoint.reset();
}

bool IPCClient::connected() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_endpoint && m_endpoint->connected();
}

void IPCClient::run(uint32_t intervalMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (!m_endpoint || !m_endpoint->connected()) {
            std::shared_ptr<wintab::InterprocessCommunication> previous;
            previous.swap(m_endpoint);
            // Unlocked for the teardown and the connection attempt, which can take up to
            // kConnectTimeoutMs, so stop and connected() are not held meanwhile.
            lock.unlock();
            previous.reset(); // its reader has ended: nothing to wait for
            auto endpoint =
                std::make_shared<wintab::InterprocessCommunication>(m_platform, wintab::kPipeBaseName);
            // The reference stays valid because m_onRecord changes only in start, after stop has
            // joined this worker and destroyed the endpoint whose reader calls it.
            const RecordCallback& onRecord = m_onRecord;
            endpoint->open(
                {},
                [&onRecord](uint32_t, std::shared_ptr<std::vector<uint8_t>> bytes) {
                    if (onRecord && bytes)
                        onRecord(bytes->data(), bytes->size());
                },
                0, kConnectTimeoutMs);
            lock.lock();
            m_endpoint = std::move(endpoint);
        }
        m_wake.wait_for(lock, std::chrono::milliseconds(intervalMs), [this] { return m_stop; });
    }
}
