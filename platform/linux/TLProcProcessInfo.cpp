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

} // namespace

std::vector<int32_t> TLProcProcessInfo::processIds() {
    std::vector<int32_t> pids;
    DIR* dir = ::opendir("/proc");
    if (!dir)
        return pids;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (*n == '\0' || !std::all_of(n, n + std::strlen(n),
                                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        const long pid = std::strtol(n, nullptr, 10);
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
