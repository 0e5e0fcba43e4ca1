#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A lock that can be waited for until a deadline, built on a mutex and a condition variable, so
// every waiting and waking is visible to the thread sanitizer. Owned by one thread at a time; the
// owner releases it.
class TLTimedLock {
public:
    using Clock = std::chrono::steady_clock;

    bool lockUntil(Clock::time_point deadline) {
        std::unique_lock<std::mutex> guard(m_mutex);
        if (!m_free.wait_until(guard, deadline, [this] { return !m_held; }))
            return false;
        m_held = true;
        return true;
    }
    bool lockFor(std::chrono::milliseconds timeout) { return lockUntil(Clock::now() + timeout); }
    void lock() {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_free.wait(guard, [this] { return !m_held; });
        m_held = true;
    }
    void unlock() {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_held = false;
        }
        m_free.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_free;
    bool m_held = false;
};
