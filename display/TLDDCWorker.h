#pragma once

#include "platform/TLDdcBackend.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// The one thread that talks to the monitors: it owns the backend (and with it the DDC/CI library)
// and runs every transaction. Queued writes of one code coalesce to the latest value; after every
// write the next transaction waits `gapMs`, so the monitor can apply the value.
class TLDDCWorker {
public:
    using Job = std::function<void(ITLDdcBackend&)>;

    explicit TLDDCWorker(TLDdcBackendFactory factory, int gapMs = 300);
    ~TLDDCWorker();
    TLDDCWorker(const TLDDCWorker&) = delete;
    TLDDCWorker& operator=(const TLDDCWorker&) = delete;

    // Runs the job after the writes queued before it; waits for it. On a thread with a Qt event
    // loop the wait is a local event loop that leaves user input queued.
    void run(Job job);
    // Queues a write; a queued write of the same code is replaced.
    void post(uint8_t code, int value);
    // Waits until the queued writes are done; false when one failed since the last flush.
    bool flush();
    void discard();

    // Queues a job and returns at once.
    void runLater(Job job);

    // Selects a monitor: a failure is remembered per EDID until monitorsChanged().
    TLDdcStatus select(const std::vector<uint8_t>& edid);
    // A control holds the selected monitor from acquire to release; when the last one lets go the
    // monitor is closed, so no I2C bus stays open between adjustments (a bus that is unplugged
    // while open cannot go away).
    void acquire();
    void release();
    void monitorsChanged();

    // The process's worker on the platform's backend.
    static std::shared_ptr<TLDDCWorker> shared();

private:
    struct Task {
        Job job;
        bool* done = nullptr;
    };
    void loop();
    void wait(const std::function<bool()>& finished);
    void notifyDone();

    TLDdcBackendFactory m_factory;
    const int m_gapMs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle; // waited on by callers without an event loop
    std::deque<Task> m_tasks;
    std::vector<std::pair<uint8_t, int>> m_pending;
    bool m_writing = false;
    bool m_writeFailed = false;
    bool m_stop = false;
    std::chrono::steady_clock::time_point m_nextTransaction{};
    std::vector<void*> m_waiters; // event loops of waiting callers
    // Owned by the worker thread.
    std::map<std::vector<uint8_t>, TLDdcStatus> m_failures;
    std::vector<uint8_t> m_openEdid;
    bool m_redetect = false;
    int m_users = 0;
    std::thread m_thread;
};
