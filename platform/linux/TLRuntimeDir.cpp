#include "platform/linux/TLRuntimeDir.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

bool tlEnsurePrivateDirectory(const std::string& dir) {
    if (dir.empty())
        return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        return false;
    return true;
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
