/*
 * Runs one accept thread over a listener taken from the platform. start replaces any earlier run
 * and spawns acceptLoop. stop sets the shared stop flag under the mutex, wakes the retry wait,
 * stops the listener and joins. Each accepted endpoint gets the next id (1, 2, 3, …) and goes to
 * the state callback with connected 1. Its hang-up is reported with an empty endpoint and
 * connected 0.
 */
#include "wintab_server/PipeServer.h"

#include <algorithm>
#include <chrono>

using namespace wintab;

PipeServer::PipeServer(std::shared_ptr<ITLWintabPlatform> platform, TLWintabLogFn log)
    : m_platform(std::move(platform)), m_log(std::move(log)) {}

PipeServer::~PipeServer() {
    stop();
}

bool PipeServer::start(InterprocessCommunication::StateCallback stateCallback,
                       InterprocessCommunication::DataCallback dataCallback) {
    // Tears down a previous run first, so a joinable std::thread is never overwritten (that would
    // call std::terminate).
    stop();
    if (!m_platform)
        return false;
    m_listener = m_platform->listen(kPipeBaseName);
    if (!m_listener)
        return false;
    m_stateCallback = std::move(stateCallback);
    m_dataCallback = std::move(dataCallback);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = false;
    }
    m_thread = std::thread([this] { acceptLoop(); });
    return true;
}

void PipeServer::stop() {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stop = true;
    }
    // The wait's predicate reads m_stop, so a notify that comes before the wait starts is not
    // lost.
    m_wake.notify_all();
    if (m_listener)
        m_listener->stop();
    if (m_thread.joinable())
        m_thread.join();
    // Cleared only after the join, so the loop thread never reads a callback while it is being
    // reset.
    m_listener.reset();
    m_stateCallback = nullptr;
    m_dataCallback = nullptr;
}

void PipeServer::acceptLoop() {
    uint32_t nextId = 1;
    int backoffMs = 0;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (m_stop)
                return;
        }
        auto endpoint = std::make_shared<InterprocessCommunication>(m_listener, m_log);
        // Clients that hang up are reported while the next one is awaited.
        auto gone = [this](std::shared_ptr<InterprocessCommunication>, uint32_t id, int32_t connected) {
            if (m_stateCallback && connected == 0)
                m_stateCallback(nullptr, id, 0);
        };
        // nextId advances only on a successful open, so failed attempts use up no ids.
        if (endpoint->open(gone, m_dataCallback, nextId)) {
            backoffMs = 0;
            if (m_stateCallback)
                m_stateCallback(endpoint, nextId, 1);
            ++nextId;
            continue;
        }
        // Stopped, or the accept itself failed (out of descriptors, say): wait a little longer
        // each time instead of failing again at once.
        backoffMs = std::min(backoffMs == 0 ? 50 : backoffMs * 2, 2000);
        // The delay goes 50, 100, 200, … up to 1600, then 2000 ms, and stays there until an open
        // succeeds. A stop ends the wait at once.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(backoffMs), [this] { return m_stop; });
    }
}
