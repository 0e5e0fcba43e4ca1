#pragma once

#include "platform/TLProgramLauncher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

// Starts programs with posix_spawn on a thread of its own and reaps them when they end.
//
// The program file itself is run with argv = {path} and the caller's environment, never through a
// shell: spaces, quotes, ";" or "$(...)" in the path are just characters of a file name. It runs in
// a session of its own with standard input and output on /dev/null and no other descriptor of the
// driver. start() only queues the request (at most MaxPending wait at a time); the thread wakes for
// requests and for children that ended (one pidfd each), and sleeps otherwise. Destruction stops
// and joins the thread; programs still running then are left running.
class TLSpawnLauncher : public ITLProgramLauncher {
public:
    static constexpr size_t MaxPending = 4;

    TLSpawnLauncher();
    ~TLSpawnLauncher() override;
    TLSpawnLauncher(const TLSpawnLauncher&) = delete;
    TLSpawnLauncher& operator=(const TLSpawnLauncher&) = delete;

    bool start(const std::string& path) override;

    // The file a request for `path` runs: an absolute `path` when it is a regular file with execute
    // permission; for a bare name (no "/") /usr/bin/<name>, else /bin/<name>, when that one is.
    // Empty when there is none, and for every other relative path.
    static std::string resolve(const std::string& path);

    // Requests accepted whose program has not ended and been reaped yet (waiting ones included);
    // starts that failed.
    size_t unfinishedStarts() const { return m_unfinished.load(); }
    size_t failedStarts() const { return m_failed.load(); }

private:
    struct Child {
        pid_t pid = -1;
        int pidfd = -1; // -1 when the kernel has no pidfds: then checked once a second
    };

    void run();
    void spawn(const std::string& path);
    void reap();

    std::mutex m_mutex;
    std::deque<std::string> m_pending;
    bool m_stop = false;
    bool m_threadStarted = false;
    int m_wakeFd = -1;
    std::thread m_thread;
    std::vector<Child> m_children; // the thread's own
    std::atomic<size_t> m_unfinished{0};
    std::atomic<size_t> m_failed{0};
};
