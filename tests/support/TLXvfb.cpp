/*
 * Runs Xvfb as a child process for a test. start() walks the display numbers, skips those with a
 * socket or lock file, and hands each one to tryDisplay(). tryDisplay() forks and execs the server
 * with -displayfd on a pipe, then polls until the server writes its display number, exits, or the
 * shared deadline passes. Only a server that reports the number it was asked for is kept in m_pid
 * and m_display; any other is killed and reaped. stop() and the destructor end the kept server and
 * reset both fields.
 */
#include "tests/support/TLXvfb.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool pathExists(const std::string& path) {
    struct stat st;
    // Uses lstat, so a dangling symlink still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

std::string findExecutable(const char* name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t pos = 0;
    // The <= makes a trailing colon yield one last empty entry: "/bin:" checks "/bin" and then
    // ".".
    while (pos <= dirs.size()) {
        size_t end = dirs.find(':', pos);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(pos, end - pos);
        if (dir.empty())
            dir = ".";
        std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        pos = end + 1;
    }
    return std::string();
}

// Waits for a child to end, at most timeoutMs. True when it was reaped.
bool reap(pid_t pid, int timeoutMs, int* status) {
    const long long deadline = nowMs() + timeoutMs;
    for (;;) {
        pid_t r = ::waitpid(pid, status, WNOHANG);
        // ECHILD means there is no such child left to wait for, which is treated as already
        // reaped.
        if (r == pid || (r < 0 && errno == ECHILD))
            return true;
        if (nowMs() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

TLXvfb::~TLXvfb() {
    stop();
}

bool TLXvfb::available() {
    return !findExecutable("Xvfb").empty();
}

bool TLXvfb::isRunning() const {
    return m_pid > 0;
}

std::string TLXvfb::displayName() const {
    return m_pid > 0 ? ":" + std::to_string(m_display) : std::string();
}

bool TLXvfb::start(const Options& options) {
    // A server from an earlier start() is stopped first.
    stop();
    m_error.clear();
    const std::string exe = findExecutable("Xvfb");
    if (exe.empty()) {
        m_error = "Xvfb not found on the PATH";
        return false;
    }
    // One deadline covers the whole search, so each try gets only what is left of timeoutMs.
    const long long deadline = nowMs() + options.timeoutMs;
    for (int n = options.firstDisplay; n <= options.lastDisplay; ++n) {
        const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lockPath = "/tmp/.X" + std::to_string(n) + "-lock";
        if (pathExists(socketPath) || pathExists(lockPath))
            continue;
        int r = tryDisplay(exe, options, n, deadline);
        if (r == 1)
            return true;
        if (r < 0)
            return false;
        if (nowMs() >= deadline) {
            m_error = "time-out while looking for a free display";
            return false;
        }
    }
    // Keeps an error already recorded during the search instead of overwriting it.
    if (m_error.empty())
        m_error = "no free display number between " + std::to_string(options.firstDisplay) + " and " +
                  std::to_string(options.lastDisplay);
    return false;
}

int TLXvfb::tryDisplay(const std::string& exe, const Options& options, int display, long long deadlineMs) {
    int fds[2];
    // O_CLOEXEC keeps both ends out of other programs this process starts; only this child
    // re-enables the write end before exec.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return -1;
    }
    // A failed open is tolerated, and the child then keeps the parent's standard streams.
    int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

    // Everything the child needs is prepared before fork: only async-signal-safe calls after it.
    std::vector<std::string> args = {exe,
                                     ":" + std::to_string(display),
                                     "-screen",
                                     "0",
                                     options.screen,
                                     "-nolisten",
                                     "tcp",
                                     "-noreset",
                                     "+extension",
                                     "RANDR",
                                     "-displayfd",
                                     std::to_string(fds[1])};
    args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Taken before fork so the child can tell whether the parent died before the death signal was
    // armed.
    const pid_t parent = ::getpid();

    pid_t pid = ::fork();
    if (pid < 0) {
        m_error = std::string("fork: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        if (devNull >= 0)
            ::close(devNull);
        return -1;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent is already gone, the death signal would never fire, so the child exits
        // with 126 instead of starting a server nobody stops.
        if (::getppid() != parent)
            ::_exit(126);
        if (devNull >= 0) {
            ::dup2(devNull, 0);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
        }
        ::fcntl(fds[1], F_SETFD, 0); // the write end survives exec
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (devNull >= 0)
        ::close(devNull);

    // The server writes its display number to the pipe once it accepts connections. If it exits
    // first, the display was taken by someone else.
    std::string got;
    int result = 0;
    for (;;) {
        // With 250 ms left the poll waits 100 ms, so the child's exit is checked at least every
        // 100 ms.
        long long left = deadlineMs - nowMs();
        if (left <= 0) {
            m_error = "Xvfb did not become ready in time on :" + std::to_string(display);
            result = -1;
            break;
        }
        struct pollfd p = {fds[0], POLLIN, 0};
        int pr = ::poll(&p, 1, static_cast<int>(left < 100 ? left : 100));
        if (pr < 0 && errno != EINTR) {
            m_error = std::string("poll: ") + std::strerror(errno);
            result = -1;
            break;
        }
        if (pr > 0) {
            char buf[32];
            ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n > 0) {
                got.append(buf, static_cast<size_t>(n));
                // The number may arrive in pieces; only a full line counts as ready.
                if (got.find('\n') != std::string::npos) {
                    result = 1;
                    break;
                }
                continue;
            }
            if (n == 0) { // the server closed the pipe without saying it is ready
                result = 0;
                break;
            }
        }
        // Reached after a poll time-out, an interrupted poll or a failed read.
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // Already reaped, so it must not be killed or waited for below.
            pid = -1;
            // 126 and 127 are the codes the child itself uses when it cannot go on or exec fails;
            // any other exit leaves result 0, and the next display is tried.
            if (WIFEXITED(status) && (WEXITSTATUS(status) == 127 || WEXITSTATUS(status) == 126)) {
                m_error = "could not run " + exe;
                result = -1;
            }
            break;
        }
    }
    ::close(fds[0]);

    // atoi stops at the newline: "91\n" gives 91.
    if (result == 1 && std::atoi(got.c_str()) == display) {
        m_pid = pid;
        m_display = display;
        return 1;
    }
    if (result == 1) // it reported another display: not what we asked for
        result = 0;
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        int status = 0;
        reap(pid, 2000, &status);
    }
    return result;
}

void TLXvfb::stop() {
    if (m_pid <= 0)
        return;
    int status = 0;
    ::kill(m_pid, SIGTERM);
    // SIGTERM, up to 3 s to exit, then SIGKILL and up to 3 s more; the fields are reset even if
    // the child was never reaped.
    if (!reap(m_pid, 3000, &status)) {
        ::kill(m_pid, SIGKILL);
        reap(m_pid, 3000, &status);
    }
    m_pid = -1;
    m_display = -1;
}
