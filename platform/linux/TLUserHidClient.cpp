/*
 * Client end of a Unix-socket link to a HID interface served by another process. connect() reads
 * vendor, product and interface from the socket's file name, connects, and accepts the peer only
 * when its first message is a matching Description. After that, one caller at a time, marked by
 * m_receiving, polls the socket with the mutex released and then dispatches what it read under the
 * mutex. Input reports go to a bounded queue and string answers go to a map keyed by sequence.
 * Other waiters sleep on m_cv and check their predicate again after each batch; interruptReads
 * wakes them through both the condition variable and the eventfd that is included in the poll.
 */
#include "platform/linux/TLUserHidClient.h"

#include "platform/TLHidPath.h"
#include "platform/linux/TLUserHidSocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

// At most 64 input reports are kept; a newer one pushes out the oldest.
constexpr size_t kMaxQueuedReports = 64;
// Deadline of a wait without a time-out.
constexpr long long kForever = LLONG_MAX;
constexpr int kStringTimeoutMs = 1000;

std::chrono::steady_clock::time_point toTimePoint(long long deadlineMs) {
    // Turns an absolute tlUserHidNowMs deadline into a steady_clock point by adding the
    // milliseconds still left to the current time.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs - tlUserHidNowMs());
}

long long deadlineFor(int timeoutMs) {
    // A negative time-out means wait forever; zero gives a deadline of now, so only what is
    // already queued can be taken.
    return timeoutMs < 0 ? kForever : tlUserHidNowMs() + timeoutMs;
}

// Sends one packet, waiting for room until deadlineMs. Sets gone when the peer has left.
bool sendUntil(int fd, const std::vector<uint8_t>& packet, long long deadlineMs, bool& gone) {
    gone = false;
    if (packet.empty())
        return false;
    for (;;) {
        // MSG_DONTWAIT keeps the send from blocking past the deadline, and MSG_NOSIGNAL turns a
        // closed peer into EPIPE instead of SIGPIPE.
        const ssize_t n = ::send(fd, packet.data(), packet.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == static_cast<ssize_t>(packet.size()))
            return true;
        // A partial send is not resumed; the packet counts as not sent.
        if (n >= 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            gone = errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN;
            return false;
        }
        const long long left = deadlineMs - tlUserHidNowMs();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        // The poll is bounded by the time left; once there is room, the loop goes back to send.
        if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return false;
        if (p.revents & (POLLERR | POLLHUP)) {
            gone = true;
            return false;
        }
    }
}

std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::unique_ptr<TLUserHidClient> TLUserHidClient::connect(const std::string& socketPath, int timeoutMs) {
    const std::string node = baseName(socketPath);
    uint16_t vid, pid;
    int iface;
    if (!tlUserHidParseSocketName(node, vid, pid, iface)) {
        errno = EINVAL;
        return nullptr;
    }
    // One deadline covers both connecting and waiting for the Description: with 500 ms, a connect
    // that takes 200 ms leaves 300 ms.
    const long long deadline = tlUserHidNowMs() + std::max(timeoutMs, 0);
    const int fd = tlUserHidConnect(socketPath, timeoutMs);
    if (fd < 0)
        return nullptr;
    std::vector<unsigned char> buf(kTLUserHidMaxMessage + 1);
    for (;;) {
        const long long left = deadline - tlUserHidNowMs();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
            break;
        const long n = tlUserHidReceive(fd, buf.data(), buf.size());
        // EAGAIN or EINTR polls again within the same deadline.
        if (n == -1 && (errno == EAGAIN || errno == EINTR))
            continue;
        TLUserHidMessage msg;
        if (n <= 0 || !tlUserHidDecode(buf.data(), static_cast<size_t>(n), msg) ||
            msg.type != TLUserHidMessageType::Description)
            break;
        const TLUserHidDescription& d = msg.description;
        // The Description must name the same vendor, product and interface as the socket name; a
        // name parsed as 1234/5678/2 refuses a Description for interface 0.
        if (d.vendorId != vid || d.productId != pid || d.interfaceNumber != iface)
            break;
        return std::unique_ptr<TLUserHidClient>(new TLUserHidClient(fd, d, node));
    }
    ::close(fd);
    // Every failure after connecting, including a time-out, closes the socket and reports EPROTO.
    errno = EPROTO;
    return nullptr;
}

TLUserHidClient::TLUserHidClient(int fd, const TLUserHidDescription& d, const std::string& node)
    : m_fd(fd), m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_description(d) {
    m_info.path = tlHidInterfacePath(d.vendorId, d.productId, d.interfaceNumber, node);
    m_info.vendorId = d.vendorId;
    m_info.productId = d.productId;
    m_info.interfaceNumber = d.interfaceNumber;
    m_info.usagePage = d.usagePage;
    m_info.inputReportLength = d.inputReportLength;
    m_info.outputReportLength = d.outputReportLength;
}

TLUserHidClient::~TLUserHidClient() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

void TLUserHidClient::interruptReads() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_interrupted = true;
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    m_cv.notify_all();
}

bool TLUserHidClient::connected() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_gone;
}

void TLUserHidClient::dispatch(const uint8_t* data, size_t size) {
    TLUserHidMessage msg;
    if (!tlUserHidDecode(data, size, msg))
        return;
    if (msg.type == TLUserHidMessageType::InputReport) {
        // Reports longer than the described input length are dropped, so no queued report exceeds
        // inputReportLength.
        if (msg.data.size() > m_description.inputReportLength)
            return;
        if (m_inputReports.size() >= kMaxQueuedReports)
            m_inputReports.pop_front();
        m_inputReports.push_back(std::move(msg.data));
    } else if (msg.type == TLUserHidMessageType::StringAnswer) {
        // Only answers that someone still waits for are stored, so answers to abandoned requests
        // do not pile up in m_answers.
        if (std::find(m_waitingSequences.begin(), m_waitingSequences.end(), msg.sequence) !=
            m_waitingSequences.end())
            m_answers[msg.sequence] = std::move(msg);
    }
}

template <typename Pred>
bool TLUserHidClient::waitFor(Pred pred, long long deadlineMs, std::unique_lock<std::mutex>& lock) {
    for (;;) {
        if (pred())
            return true;
        // Checked after the predicate, so data already queued is still delivered once the peer is
        // gone or reads are interrupted.
        if (m_gone || m_interrupted)
            return false;
        const long long left = deadlineMs == kForever ? -1 : deadlineMs - tlUserHidNowMs();
        if (deadlineMs != kForever && left <= 0)
            return false;
        // Another thread is already polling, so this one waits for it to publish its batch and
        // then checks again.
        if (m_receiving) {
            if (deadlineMs == kForever)
                m_cv.wait(lock);
            else
                m_cv.wait_until(lock, toTimePoint(deadlineMs));
            continue;
        }
        m_receiving = true;
        // The mutex is released for the poll so that writers and connected() are not blocked while
        // this thread sleeps.
        lock.unlock();
        std::vector<std::vector<uint8_t>> packets;
        bool gone = false;
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        pollfd& p = fds[0];
        const int r = ::poll(fds, m_wakeFd >= 0 ? 2 : 1,
                             left < 0 ? -1 : static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (r > 0 && p.revents != 0) {
            std::vector<unsigned char> buf(kTLUserHidMaxMessage + 1);
            // At most 64 packets are drained per wake-up before they are dispatched.
            for (int i = 0; i < 64; ++i) {
                const long n = tlUserHidReceive(m_fd, buf.data(), buf.size());
                // A result of -2 is skipped without ending the drain.
                if (n == -2)
                    continue;
                // A zero-length read or a hard error marks the peer gone; EAGAIN just ends the
                // drain.
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                    gone = true;
                    break;
                }
                if (n < 0)
                    break;
                packets.emplace_back(buf.begin(), buf.begin() + n);
            }
            if (p.revents & (POLLERR | POLLNVAL))
                gone = true;
        }
        lock.lock();
        // Cleared before the notify so that a woken waiter can become the next receiver.
        m_receiving = false;
        for (const auto& packet : packets)
            dispatch(packet.data(), packet.size());
        if (gone)
            m_gone = true;
        m_cv.notify_all();
    }
}

bool TLUserHidClient::readReport(uint8_t* buf, size_t len, int timeoutMs) {
    if (buf == nullptr || len == 0)
        return false;
    const long long deadline = deadlineFor(timeoutMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_gone && m_inputReports.empty()) {
        // Known to be gone: idle for the time-out (or until interrupted) instead of failing at once.
        const auto woken = [this] { return !m_inputReports.empty() || m_interrupted; };
        if (deadline == kForever)
            m_cv.wait(lock, woken);
        else
            m_cv.wait_until(lock, toTimePoint(deadline), woken);
        return false;
    }
    if (!waitFor([this] { return !m_inputReports.empty(); }, deadline, lock))
        return false;
    // Takes the oldest report; a buffer shorter than the report gets only its first len bytes, and
    // a longer one keeps its extra bytes untouched.
    const std::vector<uint8_t> report = std::move(m_inputReports.front());
    m_inputReports.pop_front();
    std::copy_n(report.begin(), std::min(len, report.size()), buf);
    return true;
}

bool TLUserHidClient::writeReport(const uint8_t* buf, size_t len, int timeoutMs) {
    // Anything longer than the described output length is refused before sending.
    if (buf == nullptr || len == 0 || len > m_description.outputReportLength)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_gone)
            return false;
    }
    bool gone = false;
    // Sent without holding the mutex; a negative time-out counts as zero, so the send succeeds
    // only when there is room right away.
    const bool ok = sendUntil(m_fd, tlUserHidEncodeReport(TLUserHidMessageType::OutputReport, buf, len),
                              tlUserHidNowMs() + std::max(timeoutMs, 0), gone);
    if (gone) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gone = true;
        m_cv.notify_all();
    }
    return ok;
}

bool TLUserHidClient::indexedString(int index, std::vector<uint8_t>& out) {
    return indexedString(index, out, kStringTimeoutMs);
}

bool TLUserHidClient::indexedString(int index, std::vector<uint8_t>& out, int timeoutMs) {
    // String indexes fit in one byte, hence 0..255.
    if (index < 0 || index > 255)
        return false;
    const long long deadline = tlUserHidNowMs() + std::max(timeoutMs, 0);
    uint32_t seq;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_gone)
            return false;
        // Registered as waiting before the request goes out, so dispatch keeps an answer that
        // arrives early.
        seq = m_nextSequence++;
        m_waitingSequences.push_back(seq);
    }
    bool gone = false;
    const bool sent =
        sendUntil(m_fd, tlUserHidEncodeStringRequest(seq, static_cast<uint8_t>(index)), deadline, gone);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (gone)
        m_gone = true;
    // Only a request that was sent is waited for, and its answer is found by this caller's own
    // sequence number.
    const bool answered = sent && waitFor([this, seq] { return m_answers.count(seq) != 0; }, deadline, lock);
    // The sequence is unregistered whether or not it was answered, so a late answer is ignored.
    m_waitingSequences.erase(std::remove(m_waitingSequences.begin(), m_waitingSequences.end(), seq),
                             m_waitingSequences.end());
    if (!answered)
        return false;
    TLUserHidMessage answer = std::move(m_answers[seq]);
    m_answers.erase(seq);
    // An answer that reports failure or carries a different index is rejected.
    if (!answer.stringOk || answer.stringIndex != index)
        return false;
    out = std::move(answer.data);
    return true;
}
