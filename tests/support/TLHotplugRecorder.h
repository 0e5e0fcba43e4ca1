#pragma once

#include "core/TLUsbListener.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

// Records what a TLUsbListener reports through its callback; tests wait for a count of events and
// then look at them. The time-out of waitFor is given at construction.
struct TLHotplugEvent {
    TLTabletContext context;
    bool arrived;
    void* user;
};

class TLHotplugRecorder {
public:
    explicit TLHotplugRecorder(std::chrono::milliseconds timeout) : m_timeout(timeout) {}

    TLUsbCallback callback() {
        return [this](const TLTabletContext& c, bool arrived, void* user) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back({c, arrived, user});
            m_cv.notify_all();
        };
    }
    // True once at least n events have come in, false if the time-out passes first.
    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, m_timeout, [&] { return m_events.size() >= n; });
    }
    std::vector<TLHotplugEvent> snapshot() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    const std::chrono::milliseconds m_timeout;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<TLHotplugEvent> m_events;
};
