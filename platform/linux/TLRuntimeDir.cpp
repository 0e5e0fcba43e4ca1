#include "platform/linux/TLRuntimeDir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string tlRuntimeDirectory() {
    const std::string uid = std::to_string(::getuid());
    const std::string runUser = "/run/user/" + uid;
    struct stat st {};
    std::string dir;
    // The session's own runtime directory comes first: only when it belongs to the caller and
    // nobody else may enter it.
    const char* xdg = ::getenv("XDG_RUNTIME_DIR");
    if (xdg != nullptr && xdg[0] == '/' && ::lstat(xdg, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid() && (st.st_mode & 077) == 0)
        dir = std::string(xdg) + "/tltablet";
    else if (::stat(runUser.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        dir = runUser + "/tltablet";
    else
        dir = "/tmp/tltablet-" + uid;
    return tlEnsurePrivateDirectory(dir) ? dir : std::string();
}
