#include "platform/linux/TLUserHidDevice.h"

#include "platform/linux/TLUserHidSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxClients = 64;
// Pause of the accepting after accept4 failed (out of descriptors or memory): the pending
// connection keeps the listening socket readable, so accepting again at once would spin.
constexpr int kFirstAcceptPauseMs = 50;
constexpr int kLongestAcceptPauseMs = 1000;

// Gives the socket at temp the name final unless something already has that name.
bool publishSocket(const std::string& temp, const std::string& final) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, final.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a second link fails just the same when the name is taken.
    if (::link(temp.c_str(), final.c_str()) != 0)
        return false;
    ::unlink(temp.c_str());
    return true;
}

bool sendPacket(int fd, const std::vector<uint8_t>& packet) {
    if (packet.empty())
        return false;
    const ssize_t n = ::send(fd, packet.data(), packet.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return n == static_cast<ssize_t>(packet.size());
}

} // namespace

TLUserHidDevice::TLUserHidDevice() = default;

TLUserHidDevice::~TLUserHidDevice() {
    stop();
}

bool TLUserHidDevice::start(const std::string& dir, const std::string& tag,
                            const TLUserHidDescription& description) {
    stop();
    const std::string name = tlUserHidSocketName(description, tag);
    std::vector<uint8_t> packet = tlUserHidEncodeDescription(description);
    if (name.empty() || packet.empty() || dir.empty())
        return false;
    const std::string finalPath = dir + "/" + name;
    const std::string tempPath = dir + "/." + name + "." + std::to_string(::getpid());
    sockaddr_un addr;
    socklen_t addrLen;
    if (!tlUserHidAddress(tempPath, addr, addrLen) || finalPath.size() >= sizeof addr.sun_path)
        return false;

    // A live device of the same name keeps it; a stale socket of ours is replaced. Anything else
    // under the name (another user's socket, a file that is no socket) is left alone. The name is
    // checked and taken under the directory's lock.
    TLUserHidDirectoryLock lock(dir);
    if (!lock.ok())
        return false;
    struct stat st {};
    if (::lstat(finalPath.c_str(), &st) == 0 && !tlUserHidRemoveStaleSocketLocked(finalPath))
        return false;

    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    ::unlink(tempPath.c_str());
    // Bound under a temporary name, made private, listening, and only then given its name: a client
    // never meets a socket that is not ready or not private. The name is taken only when it is
    // free, so a device that came under the same name meanwhile keeps it.
    struct stat bound {};
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), addrLen) != 0 ||
        ::chmod(tempPath.c_str(), 0600) != 0 || !tlUserHidSocketFileIsPrivate(tempPath, bound) ||
        ::listen(fd, 16) != 0 || !publishSocket(tempPath, finalPath)) {
        ::unlink(tempPath.c_str());
        ::close(fd);
        return false;
    }
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        ::unlink(finalPath.c_str());
        ::close(fd);
        return false;
    }
    m_listenFd = fd;
    {
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        m_description = description; // sendInputReport may run on another thread
    }
    m_descriptionPacket = std::move(packet);
    m_socketPath = finalPath;
    m_socketName = name;
    m_stopping = false;
    m_running = true;
    m_thread = std::thread(&TLUserHidDevice::serve, this);
    return true;
}

void TLUserHidDevice::stop() {
    if (!m_running.exchange(false))
        return;
    // The socket file goes first, so the device has left before its clients see the hang-up.
    ::unlink(m_socketPath.c_str());
    m_stopping = true;
    const uint64_t one = 1;
    if (::write(m_wakeFd, &one, sizeof one) < 0) {
        // The service thread also polls with a time-out; it sees the flag there.
    }
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        for (int c : m_clients)
            ::close(c);
        m_clients.clear();
    }
    ::close(m_listenFd);
    ::close(m_wakeFd);
    m_listenFd = -1;
    m_wakeFd = -1;
}

size_t TLUserHidDevice::sendInputReport(const uint8_t* report, size_t len) {
    const std::vector<uint8_t> packet = tlUserHidEncodeReport(TLUserHidMessageType::InputReport, report, len);
    if (packet.empty() || !m_running)
        return 0;
    size_t sent = 0;
    std::lock_guard<std::mutex> lock(m_clientsMutex);
    if (len > m_description.inputReportLength)
        return 0;
    for (int c : m_clients)
        if (sendPacket(c, packet))
            ++sent;
    return sent;
}

size_t TLUserHidDevice::clientCount() const {
    std::lock_guard<std::mutex> lock(m_clientsMutex);
    return m_clients.size();
}

std::string TLUserHidDevice::interfacePath() const {
    return tlUserHidInterfacePath(m_socketName);
}

void TLUserHidDevice::closeClient(size_t i) {
    size_t count;
    {
        std::lock_guard<std::mutex> lock(m_clientsMutex);
        ::close(m_clients[i]);
        m_clients.erase(m_clients.begin() + static_cast<long>(i));
        count = m_clients.size();
    }
    if (m_connectionHandler)
        m_connectionHandler(count);
}

void TLUserHidDevice::handleMessage(int fd, const uint8_t* data, size_t size) {
    TLUserHidMessage msg;
    if (!tlUserHidDecode(data, size, msg))
        return;
    if (msg.type == TLUserHidMessageType::StringRequest) {
        std::vector<uint8_t> bytes;
        bool ok = m_stringHandler && m_stringHandler(msg.stringIndex, bytes);
        if (!ok || bytes.size() > kTLUserHidMaxString) {
            ok = false;
            bytes.clear();
        }
        sendPacket(fd, tlUserHidEncodeStringAnswer(msg.sequence, msg.stringIndex, ok, bytes));
    } else if (msg.type == TLUserHidMessageType::OutputReport) {
        if (m_description.outputReportLength == 0 || msg.data.size() > m_description.outputReportLength)
            return;
        if (m_outputHandler)
            m_outputHandler(msg.data);
    }
}

void TLUserHidDevice::serve() {
    std::vector<unsigned char> buf(kTLUserHidMaxMessage + 1);
    std::vector<pollfd> fds;
    int acceptPauseMs = 0;           // current length of the pause after a failed accept
    long long acceptPausedUntil = 0; // no accepting before this time
    while (!m_stopping) {
        std::vector<int> clients;
        {
            std::lock_guard<std::mutex> lock(m_clientsMutex);
            clients = m_clients;
        }
        const long long pauseLeft = acceptPausedUntil - tlUserHidNowMs();
        fds.clear();
        fds.push_back({m_wakeFd, POLLIN, 0});
        fds.push_back({pauseLeft > 0 ? -1 : m_listenFd, POLLIN, 0}); // poll skips a negative fd
        for (int c : clients)
            fds.push_back({c, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), pauseLeft > 0 ? static_cast<int>(pauseLeft) : -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (m_stopping)
            break;
        if (fds[1].revents & POLLIN) {
            const int c = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (c < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) {
                acceptPauseMs =
                    std::min(std::max(acceptPauseMs * 2, kFirstAcceptPauseMs), kLongestAcceptPauseMs);
                acceptPausedUntil = tlUserHidNowMs() + acceptPauseMs;
            } else if (c >= 0) {
                acceptPauseMs = 0;
            }
            // Only the user's own processes are served.
            if (c >= 0 && !tlUserHidPeerIsUser(c)) {
                ::close(c);
            } else if (c >= 0) {
                bool keep = false;
                size_t count = 0;
                {
                    std::lock_guard<std::mutex> lock(m_clientsMutex);
                    if (m_clients.size() < kMaxClients && sendPacket(c, m_descriptionPacket)) {
                        m_clients.push_back(c);
                        keep = true;
                    }
                    count = m_clients.size();
                }
                if (!keep)
                    ::close(c);
                else if (m_connectionHandler)
                    m_connectionHandler(count);
            }
        }
        // Client fds are closed only on this thread, so the snapshot stays valid here.
        for (size_t k = 2; k < fds.size(); ++k) {
            if (fds[k].revents == 0)
                continue;
            const int fd = fds[k].fd;
            bool gone = false;
            for (int round = 0; round < 64; ++round) {
                const long n = tlUserHidReceive(fd, buf.data(), buf.size());
                if (n == -2)
                    continue; // oversized packet: dropped
                if (n < 0) {
                    gone = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
                    break;
                }
                if (n == 0) {
                    gone = true;
                    break;
                }
                handleMessage(fd, buf.data(), static_cast<size_t>(n));
            }
            if (gone || (fds[k].revents & (POLLERR | POLLNVAL))) {
                size_t idx = 0;
                {
                    std::lock_guard<std::mutex> lock(m_clientsMutex);
                    while (idx < m_clients.size() && m_clients[idx] != fd)
                        ++idx;
                    if (idx == m_clients.size())
                        continue;
                }
                closeClient(idx);
            }
        }
    }
}
