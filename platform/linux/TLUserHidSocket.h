#pragma once

// Small socket helpers shared by both sides of the user-space HID devices.
//
// Only the user's own processes may take part: a socket file is used only when it is a socket
// that belongs to the user and that nobody else may open (mode 0600 or stricter), and a peer is
// accepted only when its user id (SO_PEERCRED) is the user's, whatever directory was given.

#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

// Fills a Unix socket address; false when the path does not fit.
bool tlUserHidAddress(const std::string& path, sockaddr_un& addr, socklen_t& len);

// True when path is a socket file of the user's that nobody else may open. st receives what lstat
// found (when it found anything).
bool tlUserHidSocketFileIsPrivate(const std::string& path, struct stat& st);
// True when the process at the other end of the connected socket runs as the user.
bool tlUserHidPeerIsUser(int fd);

// Connects a SOCK_SEQPACKET socket to path within timeoutMs, waiting while the listener's backlog is
// full. Returns the non-blocking, close-on-exec socket, or -1 with errno: ECONNREFUSED or ENOENT
// when nobody listens there, EACCES when the socket file is not the user's private socket, EPERM
// when the listener runs as another user, ETIMEDOUT when the backlog stayed full.
int tlUserHidConnect(const std::string& path, int timeoutMs);

// The lock of a device directory (the file ".lock" in it), held for as long as the object lives. A
// device takes its name, and a stale socket is removed, only under this lock, so a socket found
// dead under the lock cannot be a device that has just come back under the same name. ok() is
// false when the lock could not be taken within timeoutMs (or its file is not the user's).
class TLUserHidDirectoryLock {
public:
    explicit TLUserHidDirectoryLock(const std::string& dir, int timeoutMs = 2000);
    ~TLUserHidDirectoryLock();
    TLUserHidDirectoryLock(const TLUserHidDirectoryLock&) = delete;
    TLUserHidDirectoryLock& operator=(const TLUserHidDirectoryLock&) = delete;
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Removes the socket file name in dir when, under the directory's lock, it is still one of the
// user's sockets and nobody listens on it. True when it was removed.
bool tlUserHidRemoveStaleSocket(const std::string& dir, const std::string& name);
// The same with the directory's lock already held by the caller.
bool tlUserHidRemoveStaleSocketLocked(const std::string& path);

// Receives one packet into buf (capacity cap) without blocking. Returns its size, 0 when the peer
// has gone, -1 when nothing is there (errno EAGAIN) or on error, -2 for a packet longer than cap
// (it is consumed and dropped).
long tlUserHidReceive(int fd, unsigned char* buf, size_t cap);

// Milliseconds on the monotonic clock.
long long tlUserHidNowMs();
