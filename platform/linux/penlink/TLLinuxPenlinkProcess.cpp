/*
 * Answers the penlink layer's process questions with POSIX calls: the own pid, whether another pid
 * still exists, the executable path, a millisecond tick and the kernel's major and minor version.
 * The product version is fixed at 0.
 */
#include "platform/linux/penlink/TLLinuxPenlinkProcess.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <sys/utsname.h>
#include <unistd.h>

uint32_t TLLinuxPenlinkProcess::pid() {
    return static_cast<uint32_t>(getpid());
}

bool TLLinuxPenlinkProcess::processGone(uint32_t pid) {
    // 0 and values beyond pid_t are no process (and kill() would read them as process groups).
    if (pid == 0 || pid > static_cast<uint32_t>(INT_MAX))
        return true;
    // Signal 0 only tests for the process; EPERM means it exists under another user, so only ESRCH
    // counts as gone.
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::string TLLinuxPenlinkProcess::executablePath() {
    char buffer[PATH_MAX];
    // readlink does not terminate the buffer, so the string is built from the returned length n.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(n));
}

uint32_t TLLinuxPenlinkProcess::productVersion(const std::string&) {
    return 0;
}

uint32_t TLLinuxPenlinkProcess::tickMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The result is truncated to 32 bits, so it wraps after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

uint32_t TLLinuxPenlinkProcess::osVersion() {
    utsname u{};
    if (uname(&u) != 0)
        return 0;
    char* end = nullptr;
    // A release such as "6.8.0-1" gives major 6 and minor 8, and the result is 6 | 8 << 8 =
    // 0x0806; each part is cut to 8 bits.
    const unsigned long major = std::strtoul(u.release, &end, 10);
    const unsigned long minor = (end && *end == '.') ? std::strtoul(end + 1, nullptr, 10) : 0;
    return static_cast<uint32_t>((major & 0xFF) | (minor & 0xFF) << 8);
}
