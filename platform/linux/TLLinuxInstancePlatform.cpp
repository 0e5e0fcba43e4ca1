/*
 * Backs single-instance coordination on Linux with files in the per-user runtime directory: a
 * block file mapped shared and guarded by flock, a lock file whose exclusive flock marks the
 * primary, and a socket path in the same directory. openBlock must succeed before lockBlock,
 * unlockBlock and blockData are of use, and it sets the directory and name that tryAcquirePrimary
 * needs. Failures leave a message for errorString.
 */
#include "platform/linux/TLLinuxInstancePlatform.h"
#include "platform/linux/TLRuntimeDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Reads errno, so it must run before any other call can change it.
std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Opens a regular file of the caller with mode 0600, refusing links and files of others.
int openPrivateFile(const std::string& path, std::string* error) {
    // O_NOFOLLOW makes open fail on a symbolic link; the checks below also reject anything that is
    // not a regular file owned by this user with no group or other permission bits.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        *error = errnoText("cannot open " + path);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        *error = path + " is not a private file of this user";
        ::close(fd);
        return -1;
    }
    return fd;
}

class LinuxInstancePlatform : public ITLInstancePlatform {
public:
    // Drops the primary's lock first; the block's flock goes away when m_blockFd is closed.
    ~LinuxInstancePlatform() override {
        releasePrimary();
        if (m_block != nullptr)
            ::munmap(m_block, m_size);
        if (m_blockFd >= 0)
            ::close(m_blockFd);
    }

    bool openBlock(const std::string& name, std::size_t size) override {
        m_dir = tlRuntimeDirectory();
        if (m_dir.empty()) {
            m_error = "no private runtime directory";
            return false;
        }
        m_name = name;
        m_blockFd = openPrivateFile(m_dir + "/" + name + ".block", &m_error);
        if (m_blockFd < 0)
            return false;
        // Growing the file is done under the block lock so that two starts never see half a block.
        if (!lockBlock(1000))
            return false;
        struct stat st {};
        bool ok = ::fstat(m_blockFd, &st) == 0;
        // A file of the wrong size is truncated to zero and regrown, so its contents become zero
        // bytes: a 4096-byte block found at 1024 bytes loses those 1024 bytes. A file already of
        // the right size keeps its contents.
        if (ok && static_cast<std::size_t>(st.st_size) != size)
            ok = ::ftruncate(m_blockFd, 0) == 0 && ::ftruncate(m_blockFd, static_cast<off_t>(size)) == 0;
        if (!ok)
            m_error = errnoText("cannot size the block");
        unlockBlock();
        if (!ok)
            return false;
        // Mapping happens after unlocking; only the sizing needed the lock.
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, m_blockFd, 0);
        if (p == MAP_FAILED) {
            m_error = errnoText("cannot map the block");
            return false;
        }
        m_block = static_cast<unsigned char*>(p);
        m_size = size;
        return true;
    }

    // Retries a non-blocking flock with 2 ms sleeps instead of blocking, and EINTR counts as a
    // retry. The counter counts sleeps, not elapsed time: with 1000 ms it makes 501 tries, and a
    // timeout of 0 tries once.
    bool lockBlock(int timeoutMs) override {
        if (m_blockFd < 0)
            return false;
        // The lock is held for a few microseconds by any holder; a short sleep between tries is
        // enough and keeps a hung holder from hanging us.
        const timespec pause{0, 2 * 1000 * 1000};
        for (int waited = 0;; waited += 2) {
            if (::flock(m_blockFd, LOCK_EX | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_error = errnoText("cannot lock the block");
                return false;
            }
            if (waited >= timeoutMs) {
                m_error = "the block stayed locked for " + std::to_string(timeoutMs) + " ms";
                return false;
            }
            ::nanosleep(&pause, nullptr);
        }
    }

    // Also fails, with an errno message, when no block is open.
    bool unlockBlock() override {
        if (m_blockFd < 0 || ::flock(m_blockFd, LOCK_UN) != 0) {
            m_error = errnoText("cannot unlock the block");
            return false;
        }
        return true;
    }

    unsigned char* blockData() override { return m_block; }

    // Returns true at once while already held, and false until openBlock has set the directory.
    // The descriptor stays open until releasePrimary, since closing it releases the lock.
    bool tryAcquirePrimary() override {
        if (m_lockFd >= 0)
            return true;
        if (m_dir.empty())
            return false;
        const int fd = openPrivateFile(m_dir + "/" + m_name + ".lock", &m_error);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            m_error = errnoText("the primary's lock is held");
            ::close(fd);
            return false;
        }
        m_lockFd = fd;
        return true;
    }

    void releasePrimary() override {
        if (m_lockFd >= 0) {
            ::close(m_lockFd); // closing the only descriptor drops the flock
            m_lockFd = -1;
        }
    }

    // Looks the runtime directory up again when openBlock has not run; empty when there is none.
    std::string serverPath(const std::string& name) const override {
        const std::string dir = m_dir.empty() ? tlRuntimeDirectory() : m_dir;
        return dir.empty() ? std::string() : dir + "/" + name;
    }

    // SO_PEERCRED gives the credentials of the process at the other end of a connected Unix
    // socket; a failed or short reply counts as another user.
    bool peerIsSameUser(std::intptr_t socketDescriptor) const override {
        struct ucred cred {};
        socklen_t len = sizeof(cred);
        if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
            return false;
        return len == sizeof(cred) && cred.uid == ::getuid();
    }

    std::string errorString() const override { return m_error; }

private:
    std::string m_dir;
    std::string m_name;
    std::string m_error;
    int m_blockFd = -1;
    int m_lockFd = -1;
    unsigned char* m_block = nullptr;
    std::size_t m_size = 0;
};

} // namespace

std::unique_ptr<ITLInstancePlatform> tlCreateInstancePlatform() {
    return std::make_unique<LinuxInstancePlatform>();
}

// Sizes the buffer from sysconf, or 16384 bytes when sysconf gives no limit.
std::string tlCurrentUserName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd pw {};
    struct passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_name != nullptr && result->pw_name[0] != '\0')
        return result->pw_name;
    // Used only when the password database has no usable name for the user id; the numeric id is
    // the last fallback.
    const char* env = ::getenv("USERNAME");
    if (env != nullptr && env[0] != '\0')
        return env;
    return std::to_string(::getuid());
}
