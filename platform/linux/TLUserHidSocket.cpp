/*
 * Implements the socket helpers used by both sides: building addresses, checking socket files and
 * peers, a connect that waits through a full backlog, the directory lock, stale-socket removal and
 * a non-blocking receive. tlUserHidConnect checks the file before connecting and the peer after,
 * and tlUserHidRemoveStaleSocketLocked uses it as a probe under a lock the caller holds. Every
 * deadline is taken from tlUserHidNowMs, so changes of the wall clock neither shorten nor lengthen
 * a wait.
 */
#include "platform/linux/TLUserHidSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>

bool tlUserHidAddress(const std::string& path, sockaddr_un& addr, socklen_t& len) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.data(), path.size());
    // The length counts the terminating zero that memset left, e.g. a 20-byte path gives
    // offsetof(sun_path) + 21; rejecting paths that fill sun_path keeps that zero in place.
    len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

bool tlUserHidSocketFileIsPrivate(const std::string& path, struct stat& st) {
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    // lstat does not follow links, so a link to a socket fails S_ISSOCK; mask 077 rejects any
    // group or other permission bit.
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool tlUserHidPeerIsUser(int fd) {
    ucred peer{};
    socklen_t len = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && len == sizeof peer &&
           peer.uid == ::geteuid();
}

int tlUserHidConnect(const std::string& path, int timeoutMs) {
    sockaddr_un addr;
    socklen_t len;
    if (!tlUserHidAddress(path, addr, len)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    struct stat st {};
    if (!tlUserHidSocketFileIsPrivate(path, st)) {
        // ENOENT survives only when lstat confirms the name is absent; any other mismatch (owner,
        // mode, type) is reported as EACCES.
        if (errno != ENOENT || ::lstat(path.c_str(), &st) == 0)
            errno = EACCES;
        return -1;
    }
    // A blocking connect waits while the listener's backlog is full, for as long as the send
    // time-out allows; a non-blocking one would fail at once with EAGAIN.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Even a zero or negative time-out gets one connect attempt of at least 1 ms.
    const long long deadline = tlUserHidNowMs() + std::max(timeoutMs, 1);
    int err = 0;
    for (;;) {
        // At least 1 ms, because a zero SO_SNDTIMEO would mean waiting without limit; e.g. 1500 ms
        // left gives {1 s, 500000 us}.
        const long long left = std::max(deadline - tlUserHidNowMs(), 1LL);
        timeval wait{static_cast<time_t>(left / 1000), static_cast<suseconds_t>((left % 1000) * 1000)};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0)
            break;
        err = errno;
        if ((err == EINTR || err == EAGAIN) && tlUserHidNowMs() < deadline)
            continue;
        // EAGAIN or EINTR at the deadline means the backlog stayed full.
        if (err == EAGAIN || err == EINTR)
            err = ETIMEDOUT;
        break;
    }
    if (err == 0 && !tlUserHidPeerIsUser(fd))
        err = EPERM;
    const timeval none{0, 0};
    // Only after connecting: the wait above relied on a blocking socket with a send time-out.
    if (err == 0 && (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none) != 0 ||
                     ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK) != 0))
        err = errno;
    if (err != 0) {
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

TLUserHidDirectoryLock::TLUserHidDirectoryLock(const std::string& dir, int timeoutMs) {
    const int fd = ::open((dir + "/.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return;
    }
    // Holders keep the lock for a few milliseconds (at most one short connect), so waiting for it
    // in small steps costs nothing; a holder that never lets go makes this give up.
    const long long deadline = tlUserHidNowMs() + std::max(timeoutMs, 0);
    // Retried every 5 ms until the deadline, so the default 2000 ms allows roughly 400 tries.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || tlUserHidNowMs() >= deadline) {
            ::close(fd);
            return;
        }
        ::usleep(5000);
    }
    m_fd = fd;
}

TLUserHidDirectoryLock::~TLUserHidDirectoryLock() {
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

bool tlUserHidRemoveStaleSocketLocked(const std::string& path) {
    struct stat st {};
    if (!tlUserHidSocketFileIsPrivate(path, st))
        return false;
    const int probe = tlUserHidConnect(path, 100);
    if (probe >= 0) {
        ::close(probe);
        return false;
    }
    // Only a refused connection proves nobody listens; a full backlog (ETIMEDOUT) or another
    // user's listener (EPERM) leaves the file in place.
    return errno == ECONNREFUSED && ::unlink(path.c_str()) == 0;
}

bool tlUserHidRemoveStaleSocket(const std::string& dir, const std::string& name) {
    TLUserHidDirectoryLock lock(dir);
    return lock.ok() && tlUserHidRemoveStaleSocketLocked(dir + "/" + name);
}

long tlUserHidReceive(int fd, unsigned char* buf, size_t cap) {
    iovec iov{buf, cap};
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    const ssize_t n = ::recvmsg(fd, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0)
        return -1;
    // A truncated SEQPACKET packet has already lost its tail, so it is reported apart from an
    // ordinary size.
    if (msg.msg_flags & MSG_TRUNC)
        return -2;
    return static_cast<long>(n);
}

long long tlUserHidNowMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    // Nanoseconds are truncated: 2 s and 999999999 ns give 2999.
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
