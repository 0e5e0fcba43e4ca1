/*
 * Implements the Wintab bridge's platform primitives on Linux with files in a per-user runtime
 * directory. openSharedObject is the common path for shared regions and the mutex. It either
 * creates a file exclusively, records the creator's pid, runs an optional initialiser and
 * publishes a ready word last, or opens an existing file, checks owner, mode and size, and polls
 * for that word, recreating a file whose creator died before finishing. LinuxRegion and
 * LinuxRobustMutex wrap the mapping. listen and connect build Unix stream sockets checked by peer
 * uid, and LinuxListener watches a stop eventfd, new connections and hang-ups of its LinuxStreams
 * through a WatchTable they share.
 */
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"

#include "platform/linux/TLRuntimeDir.h"
#include "wintab/WintabFormat.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_THREAD__)
// Set under either GCC's or Clang's thread sanitizer detection; it turns on the lock annotations
// in timedLock.
#define TL_WINTAB_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TL_WINTAB_TSAN 1
#endif
#endif
#ifdef TL_WINTAB_TSAN
#include <sanitizer/tsan_interface.h>
#endif

using namespace wintab;

namespace {

// Any other content of the ready word means the creator has not finished initialising the payload.
constexpr uint32_t kReadyMagic = 0x59445252; // written last by the creator
// After the payload: the ready word, then the creator's process id (written before the payload
// is initialised, so an opener that finds no ready word can tell whether its creator still runs).
constexpr size_t kTrailerSize = 8;

// Rounds the payload up to a multiple of 8 so the trailer words are aligned: a 40-byte payload
// puts the ready word at 40, a 41-byte one at 48, and the file is readyOffset plus kTrailerSize
// bytes.
size_t readyOffset(size_t payload) {
    return (payload + 7) & ~size_t(7);
}

// After a signal interruption it sleeps again for the time remaining, so the whole delay passes.
void sleepMs(int ms) {
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Milliseconds on the monotonic clock, which changes to the wall clock do not move; used for
// deadlines.
int64_t monotonicNowMs() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A mapped object file: the payload followed by the trailer.
class MappedObject {
public:
    // Owns the mapping: mapSize covers payload and trailer and is unmapped in the destructor,
    // while size() shows only the payload; created is true in the process that made and
    // initialised the file.
    MappedObject(uint8_t* base, size_t mapSize, size_t payload, bool created)
        : m_base(base), m_mapSize(mapSize), m_payload(payload), m_created(created) {}
    ~MappedObject() { ::munmap(m_base, m_mapSize); }
    uint8_t* data() const { return m_base; }
    size_t size() const { return m_payload; }
    bool created() const { return m_created; }

private:
    uint8_t* m_base;
    size_t m_mapSize;
    size_t m_payload;
    bool m_created;
};

// The ready word sits at the aligned end of the payload, with the creator's pid in the 4 bytes
// after it.
uint32_t* readyWord(uint8_t* base, size_t payload) {
    return reinterpret_cast<uint32_t*>(base + readyOffset(payload));
}

uint32_t* creatorWord(uint8_t* base, size_t payload) {
    return reinterpret_cast<uint32_t*>(base + readyOffset(payload) + 4);
}

// True only when the process surely does not exist any more (0: it never wrote its id).
bool creatorGone(uint32_t pid) {
    // Signal 0 only tests existence; EPERM would mean the process runs under another user, so only
    // ESRCH counts as gone.
    return pid == 0 || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
}

// Opens the object file, or creates and initialises it when it does not exist yet. The file is
// never followed through a symbolic link; an existing one must be the caller's own regular file,
// private, of the exact size.
std::unique_ptr<MappedObject> openSharedObject(const std::string& path, size_t payload,
                                               const std::function<bool(uint8_t*)>& init) {
    if (path.empty())
        return nullptr;
    const size_t total = readyOffset(payload) + kTrailerSize;
    // At most three rounds: a file removed between the two opens, or a stale file unlinked below,
    // sends the loop back to the exclusive create.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_EXCL lets exactly one process become the creator, and O_NOFOLLOW refuses a symbolic
        // link at the path.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            void* p = MAP_FAILED;
            // fchmod sets exactly 0600 whatever the umask removed, and ftruncate sizes the new
            // file with zero bytes.
            if (::fchmod(fd, 0600) == 0 && ::ftruncate(fd, off_t(total)) == 0)
                p = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            ::close(fd);
            // Any failure unlinks the new file so later openers do not wait on a file that will
            // never become ready.
            if (p == MAP_FAILED) {
                ::unlink(path.c_str());
                return nullptr;
            }
            auto* base = static_cast<uint8_t*>(p);
            // Stored before init runs, so an opener that finds no ready word can check whether
            // this process still lives.
            __atomic_store_n(creatorWord(base, payload), uint32_t(::getpid()), __ATOMIC_RELEASE);
            if (init && !init(base)) {
                ::munmap(p, total);
                ::unlink(path.c_str());
                return nullptr;
            }
            // The release store orders the initialised payload before the ready word, which
            // openers read with an acquire load.
            __atomic_store_n(readyWord(base, payload), kReadyMagic, __ATOMIC_RELEASE);
            return std::make_unique<MappedObject>(base, total, payload, true);
        }
        if (errno != EEXIST)
            return nullptr;
        fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                continue; // removed meanwhile: create it
            return nullptr;
        }
        // Anything but our own private file of the exact size is refused. A size of 0 is a
        // creator that has not sized it yet.
        const int64_t deadline = monotonicNowMs() + TLLinuxWintabPlatform::kReadyWaitMs;
        uint8_t* base = nullptr;
        bool ready = false;
        struct stat st {};
        for (;;) {
            // Checked on every round: a file that changes owner, gains group or other permissions
            // or reaches a wrong size is refused, and any mapping already made is released.
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
                (st.st_mode & 077) != 0 || (st.st_size != 0 && size_t(st.st_size) != total)) {
                if (base)
                    ::munmap(base, total);
                ::close(fd);
                return nullptr;
            }
            // A file still at size 0 is not mapped; the mapping is made once, as soon as the
            // creator's ftruncate gives the file its full size.
            if (base == nullptr && size_t(st.st_size) == total) {
                void* p = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
                if (p == MAP_FAILED) {
                    ::close(fd);
                    return nullptr;
                }
                base = static_cast<uint8_t*>(p);
            }
            if (base && __atomic_load_n(readyWord(base, payload), __ATOMIC_ACQUIRE) == kReadyMagic) {
                ready = true;
                break;
            }
            // At the deadline the loop gives up without the ready word, and the creator's pid
            // decides what happens next.
            if (monotonicNowMs() >= deadline)
                break;
            sleepMs(1);
        }
        ::close(fd);
        if (ready)
            return std::make_unique<MappedObject>(base, total, payload, false);
        // With no mapping the file never reached full size, so the creator is taken as 0, which
        // creatorGone treats as gone.
        const uint32_t creator = base ? __atomic_load_n(creatorWord(base, payload), __ATOMIC_ACQUIRE) : 0;
        if (base)
            ::munmap(base, total);
        // A creator that is still running is only slow: its object stays. One that died half-way
        // left a stale object: remove it (only if the name still holds that very file) and make
        // it again, once.
        if (attempt > 0 || !creatorGone(creator))
            return nullptr;
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev)
            ::unlink(path.c_str());
    }
    return nullptr;
}

// The shared region handed to the bridge; it owns the mapping and unmaps it when destroyed.
class LinuxRegion : public ITLWintabSharedRegion {
public:
    explicit LinuxRegion(std::unique_ptr<MappedObject> object) : m_object(std::move(object)) {}
    uint8_t* data() override { return m_object->data(); }
    size_t size() const override { return m_object->size(); }
    bool created() const override { return m_object->created(); }

private:
    std::unique_ptr<MappedObject> m_object;
};

class LinuxRobustMutex : public ITLWintabMutex {
public:
    explicit LinuxRobustMutex(std::unique_ptr<MappedObject> object) : m_object(std::move(object)) {}

    // Initialiser for openSharedObject. It makes the mapped bytes a process-shared robust
    // error-checking mutex, so a holder that dies leaves the next locker EOWNERDEAD instead of a
    // deadlock, and an unlock by a thread that does not hold it returns an error. The attribute
    // object is destroyed whether or not setup succeeded.
    static bool init(uint8_t* p) {
        pthread_mutexattr_t attr;
        if (::pthread_mutexattr_init(&attr) != 0)
            return false;
        bool ok = ::pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
                  ::pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
                  ::pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_ERRORCHECK) == 0 &&
                  ::pthread_mutex_init(reinterpret_cast<pthread_mutex_t*>(p), &attr) == 0;
        ::pthread_mutexattr_destroy(&attr);
        return ok;
    }

    // timeoutMs 0 tries once, and errorCode gets the raw pthread code. OwnerDied means the lock is
    // now held but the data may be inconsistent; under POSIX robust-mutex rules, unlocking without
    // markConsistent leaves the mutex unusable for everyone.
    TLWintabLockResult lock(uint32_t timeoutMs, int* errorCode) override {
        const int rc = timeoutMs == 0 ? tryLock() : timedLock(timeoutMs);
        if (errorCode)
            *errorCode = rc;
        switch (rc) {
        case 0:
            return TLWintabLockResult::Acquired;
        case EOWNERDEAD:
            return TLWintabLockResult::OwnerDied;
        case ETIMEDOUT:
            return TLWintabLockResult::TimedOut;
        default:
            return TLWintabLockResult::Failed;
        }
    }

    bool markConsistent() override { return ::pthread_mutex_consistent(mutex()) == 0; }

    bool unlock(int* errorCode) override {
        const int rc = ::pthread_mutex_unlock(mutex());
        if (errorCode)
            *errorCode = rc;
        return rc == 0;
    }

private:
    // No wait at all: a held lock is a time-out at once, without entering the kernel.
    int tryLock() {
        const int rc = ::pthread_mutex_trylock(mutex());
        // EBUSY becomes ETIMEDOUT so lock() reports a held lock the same way for both wait modes.
        return rc == EBUSY ? ETIMEDOUT : rc;
    }

    int timedLock(uint32_t timeoutMs) {
        // The wait is measured on the monotonic clock: setting the wall clock neither stretches
        // nor cuts it.
        timespec until{};
        ::clock_gettime(CLOCK_MONOTONIC, &until);
        // Adds the timeout and carries excess nanoseconds: now 5.9 s plus 250 ms gives tv_nsec
        // 1150000000, which becomes 1 s more and 150000000 ns.
        until.tv_sec += time_t(timeoutMs / 1000);
        until.tv_nsec += long(timeoutMs % 1000) * 1000000L;
        if (until.tv_nsec >= 1000000000L) {
            until.tv_sec += 1;
            until.tv_nsec -= 1000000000L;
        }
#ifdef TL_WINTAB_TSAN
        // The thread sanitizer does not intercept the clock-based lock: tell it what happened.
        __tsan_mutex_pre_lock(mutex(), __tsan_mutex_try_lock);
#endif
        // Takes an absolute deadline on the chosen clock; EOWNERDEAD returns with the lock held,
        // and ETIMEDOUT means the deadline passed.
        const int rc = ::pthread_mutex_clocklock(mutex(), CLOCK_MONOTONIC, &until);
#ifdef TL_WINTAB_TSAN
        // EOWNERDEAD is reported to the sanitizer as a successful lock because the lock is then
        // held.
        __tsan_mutex_post_lock(mutex(),
                               rc == 0 || rc == EOWNERDEAD
                                   ? __tsan_mutex_try_lock
                                   : __tsan_mutex_try_lock | __tsan_mutex_try_lock_failed,
                               0);
#endif
        return rc;
    }

    // The mutex fills the start of the mapped payload, which openMutex sizes to exactly
    // sizeof(pthread_mutex_t).
    pthread_mutex_t* mutex() {
        return reinterpret_cast<pthread_mutex_t*>(m_object->data());
    }
    std::unique_ptr<MappedObject> m_object;
};

// Compares the other end's uid from SO_PEERCRED with our effective uid; a failed or short read
// counts as another user.
bool peerIsCaller(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
           cred.uid == ::geteuid();
}

// The streams a listener handed out, by descriptor, with their tags. A stream leaves the table
// (under its lock) before its descriptor is closed, so a descriptor found here is that stream's.
struct WatchTable {
    // tag is the label given to accept; reported becomes true once the stream's hang-up was
    // returned, so each stream's PeerGone comes out once.
    struct Entry {
        uint32_t tag = 0;
        bool reported = false;
    };
    std::mutex mutex;
    std::map<int, Entry> entries;
};

class LinuxStream : public ITLWintabStream {
public:
    explicit LinuxStream(int fd, std::shared_ptr<WatchTable> watch = nullptr)
        : m_fd(fd), m_watch(std::move(watch)) {}
    // Erasing the entry and closing the descriptor in one lock hold is what keeps the table's rule
    // that a listed descriptor belongs to its stream.
    ~LinuxStream() override {
        if (m_watch) {
            std::lock_guard<std::mutex> guard(m_watch->mutex);
            m_watch->entries.erase(m_fd);
            ::close(m_fd);
        } else {
            ::close(m_fd);
        }
    }

    // Never blocks, and MSG_NOSIGNAL turns a closed peer into Failed instead of SIGPIPE. Complete
    // means all n bytes went, Partial some of them (the caller sends the rest), WouldBlock none.
    TLWintabSendResult sendNow(const uint8_t* data, size_t n) override {
        for (;;) {
            const ssize_t r = ::send(m_fd, data, n, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (r >= 0)
                return size_t(r) == n ? TLWintabSendResult::Complete
                       : r == 0       ? TLWintabSendResult::WouldBlock
                                      : TLWintabSendResult::Partial;
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK ? TLWintabSendResult::WouldBlock
                                                           : TLWintabSendResult::Failed;
        }
    }

    // A blocking read, retried after signal interruptions; returns the byte count, 0 at end of
    // stream or -1 on error.
    long receive(uint8_t* buffer, size_t n) override {
        for (;;) {
            const ssize_t r = ::recv(m_fd, buffer, n, 0);
            if (r < 0 && errno == EINTR)
                continue;
            return long(r);
        }
    }

    // Shutting down both directions wakes a thread blocked in receive on this stream, which then
    // sees end of stream; the flag makes it happen once.
    void shutdown() override {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (!m_shut) {
            m_shut = true;
            ::shutdown(m_fd, SHUT_RDWR);
        }
    }

private:
    int m_fd;
    std::shared_ptr<WatchTable> m_watch;
    std::mutex m_mutex;
    bool m_shut = false;
};

// Rejects empty paths and those that do not fit with their terminating zero, so on Linux a path of
// 108 bytes or more fails.
bool fillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// True when something accepts connections at path.
bool socketIsLive(const std::string& path) {
    sockaddr_un addr{};
    if (!fillAddress(path, addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    const bool live = rc == 0 || errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return live;
}

class LinuxListener : public ITLWintabListener {
public:
    // inode identifies the socket file this listener created, so the destructor removes only that
    // file.
    LinuxListener(int fd, int stopFd, std::string path, ino_t inode)
        : m_fd(fd), m_stopFd(stopFd), m_path(std::move(path)), m_inode(inode) {}
    ~LinuxListener() override {
        // Remove the socket file only while it is still ours.
        struct stat st {};
        if (::lstat(m_path.c_str(), &st) == 0 && st.st_ino == m_inode)
            ::unlink(m_path.c_str());
        ::close(m_fd);
        ::close(m_stopFd);
    }

    using ITLWintabListener::accept;
    // Blocks until stop, a hang-up on a handed-out stream (PeerGone with goneTag set), or a
    // connection from the same user, which is registered under tag and returned in stream. One
    // result per call: a hang-up is returned before a waiting connection, which the next call
    // accepts.
    TLWintabAcceptResult accept(std::unique_ptr<ITLWintabStream>& stream, uint32_t tag,
                                uint32_t& goneTag) override {
        std::vector<pollfd> fds;
        std::vector<uint32_t> tags;
        for (;;) {
            // The stop event, the listening socket, then every handed-out stream whose hang-up has
            // not been reported yet. Only hang-ups are asked for: the server never reads.
            fds.assign({{m_stopFd, POLLIN, 0}, {m_fd, POLLIN, 0}});
            // tags runs alongside fds, with 0 for the two fixed entries, so tags[i] is the tag
            // that fds[i] carried when the poll began.
            tags.assign(2, 0);
            {
                std::lock_guard<std::mutex> guard(m_watch->mutex);
                for (const auto& entry : m_watch->entries) {
                    if (!entry.second.reported) {
                        fds.push_back({entry.first, POLLRDHUP, 0});
                        tags.push_back(entry.second.tag);
                    }
                }
            }
            // No timeout; the descriptor list is rebuilt each round, so streams added or removed
            // meanwhile are taken into account.
            const int n = ::poll(fds.data(), nfds_t(fds.size()), -1);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return TLWintabAcceptResult::Failed;
            }
            // The stop event is checked first, so after stop() no connection or hang-up is
            // reported.
            if (fds[0].revents != 0)
                return TLWintabAcceptResult::Stopped;
            for (size_t i = 2; i < fds.size(); ++i) {
                if (fds[i].revents == 0)
                    continue;
                // The stream may have gone (and its number been reused) since the poll began: only
                // an entry that still holds the same tag is reported.
                std::lock_guard<std::mutex> guard(m_watch->mutex);
                auto it = m_watch->entries.find(fds[i].fd);
                if (it == m_watch->entries.end() || it->second.tag != tags[i] || it->second.reported)
                    continue;
                it->second.reported = true;
                goneTag = tags[i];
                return TLWintabAcceptResult::PeerGone;
            }
            if (fds[1].revents & (POLLERR | POLLNVAL))
                return TLWintabAcceptResult::Failed;
            // Woken only by a stale or already reported hang-up: poll again.
            if ((fds[1].revents & POLLIN) == 0)
                continue;
            const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                // Retryable: no connection was left, a signal arrived, or the client gave up
                // before accept.
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED)
                    continue;
                return TLWintabAcceptResult::Failed;
            }
            // A connection from another user is closed without notice and the wait goes on.
            if (!peerIsCaller(client)) {
                ::close(client);
                continue;
            }
            {
                std::lock_guard<std::mutex> guard(m_watch->mutex);
                // Registered before the stream is returned, so its hang-up is watched from the
                // next accept on.
                m_watch->entries[client] = WatchTable::Entry{tag, false};
            }
            stream = std::make_unique<LinuxStream>(client, m_watch);
            return TLWintabAcceptResult::Accepted;
        }
    }

    // Adds 1 to the eventfd counter; nothing reads it, so every later accept returns Stopped.
    void stop() override {
        const uint64_t one = 1;
        // The counter stays readable: every later accept() returns at once.
        while (::write(m_stopFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

private:
    int m_fd;
    int m_stopFd;
    std::string m_path;
    ino_t m_inode;
    std::shared_ptr<WatchTable> m_watch = std::make_shared<WatchTable>();
};

} // namespace

// Characters other than letters, digits, '_', '-' and '.' become '_', so "a/b c" gives "a_b_c" and
// the suffix cannot add a path separator; an empty suffix becomes "_".
TLLinuxWintabPlatform::TLLinuxWintabPlatform(std::string suffix, std::string runtimeDir)
    : m_suffix(std::move(suffix)), m_runtimeDir(std::move(runtimeDir)) {
    // The suffix becomes part of file and object names.
    for (char& c : m_suffix) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            c = '_';
    }
    if (m_suffix.empty())
        m_suffix = "_";
}

std::string TLLinuxWintabPlatform::displaySuffix() {
    return displaySuffix(::getenv("DISPLAY"));
}

// Takes the digits right after the last colon, so "host:10.0" gives "10"; no display, no colon or
// no digits give "_".
std::string TLLinuxWintabPlatform::displaySuffix(const char* display) {
    if (display == nullptr)
        return "_";
    const char* colon = std::strrchr(display, ':');
    if (colon == nullptr)
        return "_";
    std::string number;
    for (const char* p = colon + 1; *p >= '0' && *p <= '9'; ++p)
        number += *p;
    return number.empty() ? "_" : number;
}

uint64_t TLLinuxWintabPlatform::currentProcessId() const {
    return uint64_t(::getpid());
}

// Cut to 32 bits, so the value wraps about every 49.7 days; a difference of two readings taken in
// uint32_t arithmetic stays right across the wrap.
uint32_t TLLinuxWintabPlatform::monotonicMs() const {
    return uint32_t(monotonicNowMs());
}

std::string TLLinuxWintabPlatform::runtimeDir() const {
    return m_runtimeDir.empty() ? tlRuntimeDirectory() : m_runtimeDir;
}

std::string TLLinuxWintabPlatform::objectPath(const std::string& baseName) const {
    const std::string dir = runtimeDir();
    // Empty when no runtime directory is known; openSharedObject and fillAddress both refuse an
    // empty path.
    return dir.empty() ? std::string() : dir + "/" + objectName(baseName, m_suffix);
}

std::string TLLinuxWintabPlatform::socketPath(const std::string& baseName) const {
    return objectPath(baseName);
}

std::unique_ptr<ITLWintabSharedRegion> TLLinuxWintabPlatform::openRegion(const std::string& baseName,
                                                                         size_t size) {
    // No initialiser: a new region's payload is the zero bytes that ftruncate gives the file.
    auto object = openSharedObject(objectPath(baseName), size, {});
    return object ? std::make_unique<LinuxRegion>(std::move(object)) : nullptr;
}

std::unique_ptr<ITLWintabMutex> TLLinuxWintabPlatform::openMutex(const std::string& baseName) {
    auto object = openSharedObject(objectPath(baseName), sizeof(pthread_mutex_t), &LinuxRobustMutex::init);
    return object ? std::make_unique<LinuxRobustMutex>(std::move(object)) : nullptr;
}

std::unique_ptr<ITLWintabListener> TLLinuxWintabPlatform::listen(const std::string& baseName) {
    const std::string path = socketPath(baseName);
    // The socket is bound under a temporary name, set to 0600 and put into listening state before
    // being renamed onto the real path, so clients never reach a socket that is not yet listening
    // or restricted.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".new";
    sockaddr_un addr{};
    // Both names must fit in sun_path; addr is left holding the temporary one, which bind uses.
    if (!fillAddress(path, addr) || !fillAddress(temp, addr))
        return nullptr;
    // A live listener keeps the path; a dead server's leftover file is replaced by the rename
    // below.
    if (socketIsLive(path))
        return nullptr; // another server of this session is running
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return nullptr;
    ::unlink(temp.c_str());
    struct stat st {};
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(temp.c_str(), 0600) != 0 || ::listen(fd, 16) != 0 ||
        ::rename(temp.c_str(), path.c_str()) != 0 || ::lstat(path.c_str(), &st) != 0) {
        ::unlink(temp.c_str());
        ::close(fd);
        return nullptr;
    }
    // If the stop event cannot be made, the socket already published at path is removed again.
    const int stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopFd < 0) {
        ::unlink(path.c_str());
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<LinuxListener>(fd, stopFd, path, st.st_ino);
}

std::unique_ptr<ITLWintabStream> TLLinuxWintabPlatform::connect(const std::string& baseName,
                                                                uint32_t timeoutMs) {
    sockaddr_un addr{};
    if (!fillAddress(socketPath(baseName), addr))
        return nullptr;
    // Blocking, unlike the listener's socket; only the connect wait is limited by the timeout set
    // below.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    // A server whose backlog is full makes connect wait; never longer than asked.
    timeval tv{time_t(timeoutMs / 1000), suseconds_t((timeoutMs % 1000) * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    // A server at the path that runs under another user is refused, just as the listener refuses
    // clients of other users.
    if (rc != 0 || !peerIsCaller(fd)) {
        ::close(fd);
        return nullptr;
    }
    // Clears the connect timeout; zero means no limit.
    const timeval none{0, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    return std::make_unique<LinuxStream>(fd);
}
