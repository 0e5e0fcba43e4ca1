#include "platform/linux/TLRuntimeDir.h"

#include <cerrno>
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
    if (::stat(runUser.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        dir = runUser + "/tltablet";
    else
        dir = "/tmp/tltablet-" + uid;
    return tlEnsurePrivateDirectory(dir) ? dir : std::string();
}
