#include "platform/linux/TLRuntimeDir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The caller's own directory that nobody else may enter (not a symbolic link).
bool ownPrivateDirectory(const std::string& dir) {
    struct stat st {};
    return !dir.empty() && dir[0] == '/' && ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

std::string homeDirectory() {
    const char* home = ::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    struct passwd pw {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::string();
}

// The cache directory itself may be shared with other programs: it is made when missing (0700)
// but only has to be the caller's own; the product's folders below it are made private.
bool ensureOwnDirectory(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

} // namespace

bool tlEnsurePrivateDirectory(const std::string& dir) {
    if (dir.empty())
        return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // Checked and corrected through one descriptor of the directory itself, so that nothing can be
    // swapped in between; a symbolic link is refused.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
    if (ok && (st.st_mode & 077) != 0)
        ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

std::string tlRuntimeDirectoryFrom(const char* xdgRuntimeDir, const std::string& runUserDir,
                                   const char* xdgCacheHome, const std::string& home) {
    // The session's own runtime directory comes first: only when it belongs to the caller and
    // nobody else may enter it.
    std::string dir;
    if (xdgRuntimeDir != nullptr && ownPrivateDirectory(xdgRuntimeDir)) {
        dir = std::string(xdgRuntimeDir) + "/tltablet";
    } else if (ownPrivateDirectory(runUserDir)) {
        dir = runUserDir + "/tltablet";
    } else {
        std::string cache;
        if (xdgCacheHome != nullptr && xdgCacheHome[0] == '/')
            cache = xdgCacheHome;
        else if (!home.empty() && home[0] == '/')
            cache = home + "/.cache";
        else
            return std::string();
        if (!ensureOwnDirectory(cache) || !tlEnsurePrivateDirectory(cache + "/tltablet"))
            return std::string();
        dir = cache + "/tltablet/run";
    }
    return tlEnsurePrivateDirectory(dir) ? dir : std::string();
}

std::string tlRuntimeDirectory() {
    return tlRuntimeDirectoryFrom(::getenv("XDG_RUNTIME_DIR"), "/run/user/" + std::to_string(::getuid()),
                                  ::getenv("XDG_CACHE_HOME"), homeDirectory());
}

std::string tlSocketPathProblem(const std::string& path) {
    if (path.empty())
        return "no private runtime directory for the socket";
    if (path.size() > kTLSocketPathMax)
        return "the socket path " + path + " is " + std::to_string(path.size()) +
               " bytes long; the system allows at most " + std::to_string(kTLSocketPathMax) +
               " (set XDG_RUNTIME_DIR to a shorter private directory)";
    return std::string();
}
