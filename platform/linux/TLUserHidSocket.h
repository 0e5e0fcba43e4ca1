#pragma once

// Small socket helpers shared by both sides of the user-space HID devices.

#include <string>
#include <sys/socket.h>
#include <sys/un.h>

// Fills a Unix socket address; false when the path does not fit.
bool tlUserHidAddress(const std::string& path, sockaddr_un& addr, socklen_t& len);

// Connects a SOCK_SEQPACKET socket to path within timeoutMs. Returns the non-blocking, close-on-exec
// socket, or -1 (errno is ECONNREFUSED or ENOENT when nobody listens there).
int tlUserHidConnect(const std::string& path, int timeoutMs);

// Receives one packet into buf (capacity cap) without blocking. Returns its size, 0 when the peer
// has gone, -1 when nothing is there (errno EAGAIN) or on error, -2 for a packet longer than cap
// (it is consumed and dropped).
long tlUserHidReceive(int fd, unsigned char* buf, size_t cap);

// Milliseconds on the monotonic clock.
long long tlUserHidNowMs();
