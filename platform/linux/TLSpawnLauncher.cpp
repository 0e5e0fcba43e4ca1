/*
 * Starts programs on request without waiting for them. start() resolves the path, queues it under
 * the mutex and signals an eventfd. A worker thread, created on the first accepted request, takes
 * the queue, spawns each program, and polls the eventfd plus one pidfd per child, so it wakes both
 * for new requests and for children that ended. m_unfinished goes up for each accepted request and
 * down once for that request when its spawn fails, its child is reaped, it is dropped at stop, or
 * the thread stops watching its child. Only the worker thread touches m_children.
 */
#include "platform/linux/TLSpawnLauncher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// The driver's own environment, passed unchanged to every child.
extern char** environ;

namespace {

bool isExecutableFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

int openPidfd(pid_t pid) {
#ifdef SYS_pidfd_open
    // The raw system call is used for pidfd_open; on failure the function returns -1 and the child
    // is checked by the timed poll instead.
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        return static_cast<int>(fd);
    }
#else
    (void)pid;
#endif
    return -1;
}

} // namespace

TLSpawnLauncher::TLSpawnLauncher() {
    // Non-blocking so that draining the counter never stalls the thread; if this fails, m_wakeFd
    // stays -1 and start() refuses every request.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

TLSpawnLauncher::~TLSpawnLauncher() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the thread sees it on its next swap of the queue.
        m_stop = true;
    }
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        // Wakes a thread that is sleeping in poll with no time-out.
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

std::string TLSpawnLauncher::resolve(const std::string& path) {
    // Only an absolute path names a file by itself: a relative one would depend on the driver's
    // working directory, so a bare name is looked for in the standard locations alone and any
    // other relative path is refused.
    if (path.empty())
        return {};
    if (path.front() == '/')
        return isExecutableFile(path) ? path : std::string();
    if (path.find('/') != std::string::npos)
        return {};
    const std::string usrBin = "/usr/bin/" + path;
    // /usr/bin wins whenever any entry of that name exists there; /bin is tried only when it does
    // not. If the /usr/bin entry is not an executable file, the result is empty.
    const std::string candidate = exists(usrBin) ? usrBin : "/bin/" + path;
    return isExecutableFile(candidate) ? candidate : std::string();
}

bool TLSpawnLauncher::start(const std::string& path) {
    const std::string program = resolve(path);
    if (program.empty() || m_wakeFd < 0)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // At most MaxPending requests wait: with four queued, a fifth start is refused until the
        // thread takes them.
        if (m_stop || m_pending.size() >= MaxPending)
            return false;
        m_pending.push_back(program);
        // Counted before the thread can see the request, so unfinishedStarts includes every queued
        // one.
        m_unfinished.fetch_add(1);
        if (!m_threadStarted) {
            m_threadStarted = true;
            // Created lazily and only once, under the mutex, so two callers cannot both start it.
            m_thread = std::thread(&TLSpawnLauncher::run, this);
        }
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    return true;
}

void TLSpawnLauncher::spawn(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    // The standard streams go to /dev/null and every descriptor from 3 up is closed in the child,
    // so no socket or file of the driver passes to it.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // A fresh session, no blocked signals and default signal handling, whatever the driver uses.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // SIGKILL and SIGSTOP cannot have their action changed, so they are removed from the set given
    // to setsigdefault.
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // argv needs writable char pointers, hence a copy of the path.
    std::string arg0 = path;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0 || pid <= 0) {
        m_failed.fetch_add(1);
        m_unfinished.fetch_sub(1);
        return;
    }
    // pidfd may be -1; such a child is found later by the timed poll and waitpid.
    m_children.push_back(Child{pid, openPidfd(pid)});
}

void TLSpawnLauncher::reap() {
    for (auto it = m_children.begin(); it != m_children.end();) {
        int status = 0;
        const pid_t r = ::waitpid(it->pid, &status, WNOHANG);
        // ECHILD means the child can no longer be waited for, so it is dropped as if it had been
        // reaped.
        if (r == it->pid || (r < 0 && errno == ECHILD)) {
            if (it->pidfd >= 0)
                ::close(it->pidfd);
            it = m_children.erase(it);
            m_unfinished.fetch_sub(1);
        } else {
            ++it;
        }
    }
}

void TLSpawnLauncher::run() {
    std::vector<pollfd> fds;
    for (;;) {
        std::deque<std::string> requests;
        bool stop = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The swap empties the queue in one step, so spawning runs without holding the mutex.
            requests.swap(m_pending);
            stop = m_stop;
        }
        if (stop) {
            // Requests still queued at stop are never run and stop counting as unfinished.
            m_unfinished.fetch_sub(requests.size());
            break;
        }
        for (const std::string& path : requests)
            spawn(path);
        reap();

        fds.clear();
        fds.push_back(pollfd{m_wakeFd, POLLIN, 0});
        bool unwatched = false;
        for (const Child& c : m_children) {
            if (c.pidfd >= 0)
                fds.push_back(pollfd{c.pidfd, POLLIN, 0});
            else
                unwatched = true;
        }
        // Asleep until a request or a child's end; once a second only for children without a pidfd.
        const int r = ::poll(fds.data(), fds.size(), unwatched ? 1000 : -1);
        if (r < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            uint64_t count = 0;
            // Reading resets the eventfd counter, so several writes produce a single wake-up.
            [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
        }
    }
    // Children that already ended are reaped; the others run on without us.
    reap();
    for (const Child& c : m_children) {
        if (c.pidfd >= 0)
            ::close(c.pidfd);
    }
    // Children left running stop counting as unfinished.
    m_unfinished.fetch_sub(m_children.size());
    m_children.clear();
}
