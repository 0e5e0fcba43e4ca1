/*
 * Fakes of the four platform interfaces that TLPenlink takes, plus a rig that builds a library
 * over them and keeps raw pointers to each fake. TLFakeWindows holds the TLFakeBlock so that each
 * post and each window-state query can note whether the block was locked right then; tests use
 * these notes to check that nothing is posted and no window is queried under the lock. The rig
 * also writes the driver's side of each sample queue straight into the block bytes, little-endian,
 * so tests can fill, wrap and overrun queues without a driver.
 */
#pragma once

#include "penlink/TLBlockSlots.h"
#include "penlink/TLPenlink.h"
#include "penlink/TLTimedLock.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

// Fakes of the library's platform for unit tests. The block is plain memory with a timed mutex that
// insists on being unlocked by the thread that locked it; the window system records every post
// together with whether the block was locked at that moment.

class TLFakeBlock : public ITLPenlinkBlock {
public:
    TLFakeBlock() : bytes(TLBlock::kBlockSize, 0) {}
    bool open() override { return openable; }
    // With openable false, both open and view fail, as when the shared block cannot be had.
    uint8_t* view() override { return openable ? bytes.data() : nullptr; }
    bool lock(uint32_t timeoutMs) override {
        // failLocks makes every lock fail at once without touching the mutex, so tests can reach
        // the failed-lock paths.
        if (failLocks.load())
            return false;
        if (!mutex.lockFor(std::chrono::milliseconds(timeoutMs)))
            return false;
        // owner, locked and lockCount change only after the mutex is held.
        owner = std::this_thread::get_id();
        locked = true;
        ++lockCount;
        return true;
    }
    void unlock() override {
        // An unlock from a thread other than the locker is counted, not refused; the threaded test
        // expects this count to stay 0.
        if (owner != std::this_thread::get_id())
            ++foreignUnlocks;
        locked = false;
        mutex.unlock();
    }

    std::vector<uint8_t> bytes;
    bool openable = true;
    std::atomic<bool> failLocks{false};
    std::atomic<bool> locked{false};
    std::atomic<int> lockCount{0};
    std::atomic<int> foreignUnlocks{0};
    TLTimedLock mutex;
    std::thread::id owner;
};

struct TLPostedMessage {
    uint64_t window;
    uint32_t message;
    uint64_t wParam;
    uint64_t lParam;
    bool blockLocked; // the block was locked while the message was posted
    // blockLocked is left out of equality, so expected lists compare only what was posted; the
    // lock state is checked on its own.
    bool operator==(const TLPostedMessage& o) const {
        return window == o.window && message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};

class TLFakeWindows : public ITLPenlinkWindows {
public:
    explicit TLFakeWindows(TLFakeBlock* block) : m_block(block) {}
    bool postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) override {
        std::lock_guard<std::mutex> guard(mutex);
        posted.push_back({window, message, wParam, lParam, m_block->locked.load()});
        return true;
    }
    WindowState windowState(uint64_t window) override {
        // The hook is copied under the mutex and called after it is released, so a hook that
        // rewrites the block, as another process would, runs without the fake's mutex held.
        std::function<void(uint64_t)> hook;
        {
            std::lock_guard<std::mutex> guard(mutex);
            ++stateQueries;
            // A query made while the block is locked is counted in queriesUnderLock, which tests
            // expect to stay 0.
            if (m_block->locked.load())
                ++queriesUnderLock;
            hook = onQuery;
        }
        if (hook)
            hook(window); // what other processes do meanwhile
        std::lock_guard<std::mutex> guard(mutex);
        // gone is read only after the hook ran, so the answer reflects whatever the hook did.
        return gone.count(window) ? WindowState::Gone : WindowState::Exists;
    }
    bool virtualScreen(TLScreenArea& area) override {
        if (!hasScreen)
            return false;
        area = screen;
        return true;
    }
    // Swapping hands back every recorded post and leaves the list empty, so each check sees only
    // the posts since the previous take.
    std::vector<TLPostedMessage> take() {
        std::lock_guard<std::mutex> guard(mutex);
        std::vector<TLPostedMessage> out;
        out.swap(posted);
        return out;
    }

    std::mutex mutex;
    std::vector<TLPostedMessage> posted;
    std::set<uint64_t> gone;
    std::function<void(uint64_t)> onQuery;
    int stateQueries = 0;
    int queriesUnderLock = 0;
    bool hasScreen = true;
    TLScreenArea screen{-1280, 0, 3200, 1200};

private:
    TLFakeBlock* m_block;
};

class TLFakeProcess : public ITLPenlinkProcess {
public:
    uint32_t pid() override { return ownPid; }
    bool processGone(uint32_t p) override { return gonePids.count(p) > 0; }
    std::string executablePath() override { return path; }
    // The path is ignored: every executable reports the same version.
    uint32_t productVersion(const std::string&) override { return version; }
    uint32_t tickMs() override { return tick; }
    uint32_t osVersion() override { return 0x0106; }

    uint32_t ownPid = 4242;
    std::set<uint32_t> gonePids;
    std::string path = "/usr/bin/sketcher";
    uint32_t version = 0;
    uint32_t tick = 1000;
};

class TLFakePipe : public ITLPenlinkPipe {
public:
    void start(RecordCallback cb) override {
        // The callback is kept so tests can feed pipe records by calling it directly; stop clears
        // it.
        ++starts;
        callback = std::move(cb);
    }
    void stop() override {
        ++stops;
        callback = nullptr;
    }
    RecordCallback callback;
    int starts = 0;
    int stops = 0;
};

// A library over fakes, with direct access to them.
struct TLPenlinkRig {
    TLFakeBlock* block;
    TLFakeWindows* windows;
    TLFakeProcess* process;
    TLFakePipe* pipe;
    std::unique_ptr<TLPenlink> lib;

    TLPenlinkRig() {
        // Raw pointers are taken before the unique_ptrs move into Platform; the library then owns
        // the fakes, and the pointers are valid only while lib lives.
        auto b = std::make_unique<TLFakeBlock>();
        // The windows fake gets the block so each post can note the block's lock state.
        auto w = std::make_unique<TLFakeWindows>(b.get());
        auto p = std::make_unique<TLFakeProcess>();
        auto q = std::make_unique<TLFakePipe>();
        block = b.get();
        windows = w.get();
        process = p.get();
        pipe = q.get();
        TLPenlink::Platform platform;
        platform.block = std::move(b);
        platform.windows = std::move(w);
        platform.process = std::move(p);
        platform.pipe = std::move(q);
        lib = std::make_unique<TLPenlink>(std::move(platform));
    }

    uint8_t* view() { return block->bytes.data(); }

    // The driver's side of a queue, written at the byte offsets of the block format.
    static constexpr size_t kQueues = 3328;
    static constexpr size_t kQueueSize = 36872;
    // Slots count from 1: slot n starts at kQueues + (n - 1) * kQueueSize, so slot 2 starts at
    // 3328 + 36872 = 40200.
    uint8_t* queue(uint32_t slot) { return view() + kQueues + (slot - 1) * kQueueSize; }
    // A queue starts with two 32-bit words: the read position, then the write count.
    uint32_t readPos(uint32_t slot) { return get32(queue(slot)); }
    uint32_t writeCount(uint32_t slot) { return get32(queue(slot) + 4); }
    void setCounters(uint32_t slot, uint32_t readPos, uint32_t writeCount) {
        put32(queue(slot), readPos);
        put32(queue(slot) + 4, writeCount);
    }
    // Appends one sample at writeCount (serial = its position), as the driver does.
    void push(uint32_t slot, TLSample s) {
        const uint32_t n = writeCount(slot);
        s.serial = n;
        // After the 8-byte header come entries of 36 bytes (nine words); n & 1023 picks one of
        // 1024 entries, so sample 1500 lands in entry 476 over sample 476.
        uint8_t* e = queue(slot) + 8 + (n & 1023) * 36;
        const uint32_t words[9] = {s.time,
                                   s.serial,
                                   s.statusWord,
                                   static_cast<uint32_t>(s.x),
                                   static_cast<uint32_t>(s.y),
                                   s.pressure,
                                   static_cast<uint32_t>(s.azimuth),
                                   static_cast<uint32_t>(s.altitude),
                                   static_cast<uint32_t>(s.twist)};
        for (int i = 0; i < 9; ++i)
            put32(e + 4 * i, words[i]);
        // The write count rises only after the entry is stored; as a free-running 32-bit value,
        // 0xFFFFFFFF + 1 wraps to 0.
        put32(queue(slot) + 4, n + 1);
    }
    // A sample whose x carries its index, so order and identity are visible in packets.
    void pushNumbered(uint32_t slot, int count, uint32_t firstX = 0) {
        for (int i = 0; i < count; ++i) {
            TLSample s;
            s.x = static_cast<int32_t>(firstX + static_cast<uint32_t>(i));
            s.statusWord = 0xA0;
            push(slot, s);
        }
    }

    static uint32_t get32(const uint8_t* p) {
        // Assembled byte by byte, so the block stays little-endian whatever the host's byte order.
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    static void put32(uint8_t* p, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

// A context that reports x as given (in and out extents equal, no y flip) in 4-byte packets.
inline LOGCONTEXTA tlRawXContext() {
    LOGCONTEXTA c;
    // Zeroed first, so every field not set below is 0.
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.lcName, "raw x");
    // CXO_MESSAGES asks for packet messages to the context's window; PK_X alone makes each packet
    // one 32-bit x value.
    c.lcOptions = CXO_MESSAGES;
    c.lcPktData = PK_X;
    c.lcInExtX = c.lcOutExtX = 0x7FFF;
    c.lcInExtY = 0x7FFF;
    c.lcOutExtY = -0x7FFF;
    return c;
}
