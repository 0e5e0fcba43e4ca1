/*
 * Reads process facts from the proc file system for the process-information interface. Process ids
 * come from the numeric entries of /proc and are returned sorted. The per-process calls read the
 * exe link, the NUL-separated cmdline and environ files, and the owner of /proc/<pid>.
 * wineUnixPath turns a path reported by a Wine program into a host path: it uses that process's
 * WINEPREFIX or HOME, or its working directory, and then resolves the result with realpath. A
 * process that is gone or unreadable gives an empty or false result rather than an error.
 */
#include "platform/linux/TLProcProcessInfo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string procPath(int32_t pid, const char* entry) {
    return "/proc/" + std::to_string(pid) + "/" + entry;
}

// A variable of a process's environment; empty when it is not set or cannot be read.
std::string environmentValue(int32_t pid, const std::string& name) {
    const int fd = ::open(procPath(pid, "environ").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string data;
    char buf[4096];
    // The cap is checked before each 4 KiB read, so at most just over 1 MiB is read, and a
    // variable placed beyond that point is reported as unset; EINTR retries the read.
    while (data.size() < 1024 * 1024) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    const std::string key = name + "=";
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\0', start);
        if (end == std::string::npos)
            end = data.size();
        // The match is only at the start of an entry and includes the '=', so asking for HOME does
        // not match an entry HOMEDIR=/x.
        if (data.compare(start, key.size(), key) == 0)
            return data.substr(start + key.size(), end - start - key.size());
        start = end + 1;
    }
    return {};
}

std::string realPath(const std::string& path) {
    // realpath with a null buffer allocates its result, which must be released with free; a
    // missing file or any other error gives an empty string.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string out(resolved);
    std::free(resolved);
    return out;
}

} // namespace

std::vector<int32_t> TLProcProcessInfo::processIds() {
    std::vector<int32_t> pids;
    DIR* dir = ::opendir("/proc");
    if (!dir)
        return pids;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        // Only names made wholly of digits are process directories; entries such as self or . are
        // skipped.
        if (*n == '\0' || !std::all_of(n, n + std::strlen(n),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        const long pid = std::strtol(n, nullptr, 10);
        // strtol saturates at LONG_MAX on overflow, and this range check drops such values as well
        // as 0.
        if (pid > 0 && pid <= INT32_MAX)
            pids.push_back(static_cast<int32_t>(pid));
    }
    ::closedir(dir);
    std::sort(pids.begin(), pids.end());
    return pids;
}

std::string TLProcProcessInfo::executablePath(int32_t pid) {
    if (pid <= 0)
        return {};
    char buf[4096];
    const ssize_t n = ::readlink(procPath(pid, "exe").c_str(), buf, sizeof buf);
    // A link that fills the whole buffer may have been cut, so it is refused rather than returned
    // truncated.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buf)
        return {};
    std::string path(buf, static_cast<size_t>(n));
    static const std::string deleted = " (deleted)";
    if (path.size() > deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

std::vector<std::string> TLProcProcessInfo::commandLine(int32_t pid) {
    std::vector<std::string> args;
    if (pid <= 0)
        return args;
    const int fd = ::open(procPath(pid, "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return args;
    std::string data;
    char buf[4096];
    // Long command lines are cut at 64 KiB: the program name comes first.
    while (data.size() < 65536) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // Splits at each NUL, and the final NUL adds no empty argument: "ls\0-l\0" gives {"ls", "-l"}.
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\0', start);
        if (end == std::string::npos)
            end = data.size();
        args.push_back(data.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

bool TLProcProcessInfo::ownerUid(int32_t pid, uint32_t& uid) {
    struct stat st;
    // The owner of the /proc/<pid> directory is used as the process's user; false when the process
    // is gone.
    if (pid <= 0 || ::stat(("/proc/" + std::to_string(pid)).c_str(), &st) != 0)
        return false;
    uid = st.st_uid;
    return true;
}

int32_t TLProcProcessInfo::ownPid() {
    return static_cast<int32_t>(::getpid());
}

uint32_t TLProcProcessInfo::ownUid() {
    return ::getuid();
}

std::string TLProcProcessInfo::wineUnixPath(int32_t pid, const std::string& windowsPath) {
    if (pid <= 0 || windowsPath.empty())
        return {};
    if (windowsPath[0] == '/')
        return realPath(windowsPath); // already a Unix path
    std::string rest = windowsPath;
    std::replace(rest.begin(), rest.end(), '\\', '/');
    std::string base;
    if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
        std::string prefix = environmentValue(pid, "WINEPREFIX");
        // Without WINEPREFIX in the process's environment, the .wine folder under that process's
        // HOME is assumed as the prefix.
        if (prefix.empty()) {
            const std::string home = environmentValue(pid, "HOME");
            if (home.empty())
                return {};
            prefix = home + "/.wine";
        }
        base = prefix + "/dosdevices/" +
               std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])))) + ":";
        rest = rest.substr(2);
    } else {
        // A path without a drive letter is taken relative to the process's current directory,
        // reached through its /proc cwd link.
        base = procPath(pid, "cwd");
    }
    // Joins base and rest with exactly one separator: "C:foo" leaves rest "foo", which becomes
    // "/foo".
    if (rest.empty() || rest[0] != '/')
        rest = "/" + rest;
    return realPath(base + rest);
}
