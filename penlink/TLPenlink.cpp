#include "penlink/TLPenlink.h"

#include "penlink/TLBlockSlots.h"
#include "penlink/TLPacketBuilder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kFirstMessage = WT_DEFBASE;
constexpr uint32_t kLastMessage = WT_DEFBASE + WT_MAXOFFSET;
constexpr uint32_t kIgnoredMessage = 1224;
constexpr size_t kRecordSize = 32;

inline bool validHandle(uint64_t ctx) {
    return ctx >= 1 && ctx <= TLBlock::kSlotCount;
}

inline uint64_t load64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

// Positions waiting in a queue, after the overrun rule: when the driver has written more than a
// queue's worth past the read position, the oldest samples are gone and reading resumes at the
// oldest one still there.
struct Waiting {
    uint32_t readPos;
    uint32_t writeCount;
    uint32_t count() const { return writeCount - readPos; }
};

Waiting waiting(uint8_t* view, uint32_t slot) {
    Waiting w{TLBlock::readPos(view, slot), TLBlock::writeCount(view, slot)};
    if (w.count() > TLBlock::kQueueEntries) {
        // A read position ahead of the write count (seen as a difference past half the counter's
        // range) means nothing is waiting, as the block's repair has it.
        const bool ahead = static_cast<int32_t>(w.writeCount - w.readPos) < 0;
        w.readPos = ahead ? w.writeCount : w.writeCount - TLBlock::kQueueEntries;
        TLBlock::setReadPos(view, slot, w.readPos);
    }
    return w;
}

} // namespace

// The block lock for the length of one call, on the calling thread.
class TLPenlink::BlockLock {
public:
    BlockLock(ITLPenlinkBlock& block, uint32_t timeoutMs) : m_block(block) {
        m_view = block.open() ? block.view() : nullptr;
        m_locked = m_view != nullptr && block.lock(timeoutMs);
    }
    ~BlockLock() {
        if (m_locked)
            m_block.unlock();
    }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;
    explicit operator bool() const { return m_locked; }
    uint8_t* view() const { return m_view; }

private:
    ITLPenlinkBlock& m_block;
    uint8_t* m_view = nullptr;
    bool m_locked = false;
};

TLPenlink::TLPenlink(Platform platform)
    : m_platform(std::move(platform)), m_block(m_platform.block.get()), m_windows(m_platform.windows.get()),
      m_process(m_platform.process.get()), m_ownerPid(m_process->pid()) {}

bool TLPenlink::inOwnerProcess() {
    return m_process->pid() == m_ownerPid;
}

TLPenlink::~TLPenlink() {
    shutdown();
}

void TLPenlink::shutdown(uint32_t lockWaitMs) {
    // A forked child inherits the library's state but owns none of it: the pipe, its threads and
    // the contexts are the parent's. Touching them would cut the parent's connection or wait for
    // threads that do not exist in the child.
    if (!inOwnerProcess()) {
        m_shutDown.store(true);
        return;
    }
    if (m_shutDown.exchange(true))
        return;
    // The pipe first, so that no record is delivered while the contexts go away.
    if (m_platform.pipe)
        m_platform.pipe->stop();
    std::vector<uint32_t> handles;
    {
        std::lock_guard<std::mutex> guard(m_registryMutex);
        for (const auto& entry : m_registry)
            handles.push_back(entry.first);
        m_registry.clear();
    }
    if (handles.empty() || m_block->view() == nullptr)
        return;
    BlockLock lock(*m_block, lockWaitMs);
    if (!lock)
        return; // the next open of any process reclaims them once their windows are gone
    const uint64_t pid = m_process->pid();
    for (uint32_t h : handles) {
        const TLBlock::SlotOwner o = TLBlock::owner(lock.view(), h);
        if (o.handle == h && o.ownerPid == pid)
            TLBlock::release(lock.view(), h);
    }
}

void TLPenlink::startPipe() {
    if (m_platform.pipe && !m_shutDown.load() && !m_pipeStarted.exchange(true))
        m_platform.pipe->start([this](const uint8_t* record, size_t size) { onPipeRecord(record, size); });
}

uint32_t TLPenlink::info(uint32_t category, uint32_t index, void* output, bool wide) {
    startPipe();
    return TLWintabInfo::answer(category, index, output, wide, *this);
}

// ---- Registry -----------------------------------------------------------------------------------

bool TLPenlink::registerContext(uint32_t handle, uint64_t window) {
    if (!validHandle(handle))
        return false;
    std::lock_guard<std::mutex> guard(m_registryMutex);
    // A handle can come back for a new context after its old one was reclaimed: the new window
    // replaces the old.
    m_registry[handle] = window;
    return true;
}

bool TLPenlink::unregisterContext(uint32_t handle) {
    std::lock_guard<std::mutex> guard(m_registryMutex);
    return m_registry.erase(handle) > 0;
}

bool TLPenlink::isOpenHere(uint64_t ctx) {
    if (!validHandle(ctx))
        return false;
    std::lock_guard<std::mutex> guard(m_registryMutex);
    return m_registry.count(static_cast<uint32_t>(ctx)) > 0;
}

uint32_t TLPenlink::contextCount() {
    std::lock_guard<std::mutex> guard(m_registryMutex);
    return static_cast<uint32_t>(m_registry.size());
}

template <typename Fn>
bool TLPenlink::withOwnSlot(uint64_t ctx, uint32_t lockTimeoutMs, Fn fn) {
    if (!isOpenHere(ctx))
        return false;
    const uint32_t slot = static_cast<uint32_t>(ctx);
    bool stale = false;
    {
        BlockLock lock(*m_block, lockTimeoutMs);
        if (!lock)
            return false;
        const TLBlock::SlotOwner o = TLBlock::owner(lock.view(), slot);
        if (o.handle != slot || o.ownerPid != m_process->pid())
            stale = true;
        else
            fn(lock.view(), slot);
    }
    if (stale)
        unregisterContext(slot);
    return !stale;
}

// ---- Classification -----------------------------------------------------------------------------

const std::string& TLPenlink::executablePath() {
    std::call_once(m_pathOnce, [this] {
        m_path = m_process->executablePath();
        m_upperName = TLAppClassifier::upperFileName(m_path);
    });
    return m_path;
}

TLNameClass TLPenlink::classifyByName() {
    executablePath();
    return TLAppClassifier::classifyByName(
        m_upperName,
        [](void* self) {
            auto* p = static_cast<TLPenlink*>(self);
            return p->m_process->productVersion(p->m_path);
        },
        this);
}

void TLPenlink::ensurePathClassification() {
    std::call_once(m_classOnce, [this] {
        m_defaultClass = classifyByName();
        m_pathId.store(TLAppClassifier::classifyByPath(executablePath()));
    });
}

bool TLPenlink::virtualScreen(TLScreenArea& area) {
    return m_windows->virtualScreen(area);
}

bool TLPenlink::defaultOutputIsVirtualScreen() {
    ensurePathClassification();
    return TLAppClassifier::defaultOutputIsVirtualScreen(m_defaultClass, m_pathId.load());
}

// ---- Messages -----------------------------------------------------------------------------------

void TLPenlink::post(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) {
    if (window != 0 && message >= kFirstMessage && message <= kLastMessage)
        m_windows->postMessage(window, message, wParam, lParam);
}

void TLPenlink::onPipeRecord(const uint8_t* record, size_t size) {
    if (record == nullptr || size != kRecordSize)
        return;
    const uint64_t window = load64(record);
    const uint32_t message = static_cast<uint32_t>(load64(record + 8));
    if (window == 0 || message == kIgnoredMessage)
        return;
    bool ours = false;
    {
        std::lock_guard<std::mutex> guard(m_registryMutex);
        for (const auto& entry : m_registry) {
            if (entry.second == window) {
                ours = true;
                break;
            }
        }
    }
    if (ours)
        post(window, message, load64(record + 16), load64(record + 24));
}

// ---- Opening and closing ------------------------------------------------------------------------

void TLPenlink::reclaimVanished() {
    std::array<TLBlock::SlotOwner, TLBlock::kSlotCount + 1> seen{};
    {
        BlockLock lock(*m_block, kLockTimeoutMs);
        if (!lock)
            return;
        for (uint32_t s = 1; s <= TLBlock::kSlotCount; ++s)
            seen[s] = TLBlock::owner(lock.view(), s);
    }
    // Asking the window system and the process table takes time: never under the lock.
    std::vector<uint32_t> vanished;
    for (uint32_t s = 1; s <= TLBlock::kSlotCount; ++s) {
        const TLBlock::SlotOwner& o = seen[s];
        if (o.handle == 0)
            continue;
        if (o.handle != s || m_windows->windowState(o.window) == ITLPenlinkWindows::WindowState::Gone ||
            m_process->processGone(static_cast<uint32_t>(o.ownerPid)) || o.ownerPid > UINT32_MAX)
            vanished.push_back(s);
    }
    if (vanished.empty())
        return;
    BlockLock lock(*m_block, kLockTimeoutMs);
    if (!lock)
        return;
    const uint64_t pid = m_process->pid();
    for (uint32_t s : vanished) {
        if (TLBlock::owner(lock.view(), s) == seen[s]) {
            TLBlock::release(lock.view(), s);
            // This process's own context goes from the registry too, still under the block lock,
            // so a context that claims the slot next registers after it.
            if (seen[s].ownerPid == pid)
                unregisterContext(s);
        }
    }
}

uint64_t TLPenlink::openRecord(uint64_t window, LOGCONTEXTA& record, bool enableCtx) {
    startPipe();
    if (!m_block->open())
        return 0;
    record.lcStatus = CXS_ONTOP;
    const TLNameClass nameClass = classifyByName();
    reclaimVanished();
    uint32_t handle = 0;
    {
        BlockLock lock(*m_block, kLockTimeoutMs);
        if (!lock)
            return 0;
        for (uint32_t s = 1; s <= TLBlock::kSlotCount; ++s) {
            if (TLBlock::owner(lock.view(), s).handle == 0) {
                handle = s;
                break;
            }
        }
        if (handle == 0)
            return 0;
        TLBlock::claim(lock.view(), handle, m_process->pid(), enableCtx ? 1 : 0, window, nameClass.knownApp,
                       nameClass.appId, reinterpret_cast<const uint8_t*>(&record));
    }
    registerContext(handle, window);
    post(window, WT_CTXOPEN, handle, CXS_ONTOP);
    post(window, WT_CTXOVERLAP, handle, CXS_ONTOP);
    return handle;
}

uint64_t TLPenlink::openA(uint64_t window, LOGCONTEXTA* ctx, bool enableCtx) {
    if (window == 0 || ctx == nullptr)
        return 0;
    LOGCONTEXTA record;
    std::memcpy(&record, ctx, sizeof record);
    const uint64_t handle = openRecord(window, record, enableCtx);
    if (handle != 0)
        std::memcpy(ctx, &record, sizeof record);
    return handle;
}

uint64_t TLPenlink::openW(uint64_t window, LOGCONTEXTW* ctx, bool enableCtx) {
    if (window == 0 || ctx == nullptr)
        return 0;
    LOGCONTEXTA record;
    TLWintabInfo::toNarrow(*ctx, record);
    return openRecord(window, record, enableCtx);
}

bool TLPenlink::close(uint64_t ctx) {
    uint64_t window = 0;
    uint32_t status = 0;
    const bool ok = withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
        window = TLBlock::owner(view, slot).window;
        status = TLBlock::contextStatus(view, slot);
        TLBlock::release(view, slot);
    });
    if (!ok)
        return false;
    unregisterContext(static_cast<uint32_t>(ctx));
    post(window, WT_CTXCLOSE, ctx, status);
    return true;
}

// ---- Packets ------------------------------------------------------------------------------------

int TLPenlink::readPackets(uint8_t* view, uint32_t slot, uint64_t ctx, uint32_t first, uint64_t limit,
                           uint8_t* out, bool peek) {
    Waiting w = waiting(view, slot);
    const TLPacketContext pc = TLBlock::packetContext(view, slot);
    const size_t size = TLPacketBuilder::packetSize(pc.pktData);
    TLPacketEnv env;
    env.handle = ctx;
    env.pathId = m_pathId.load();
    uint32_t pos = first;
    int count = 0;
    while (static_cast<uint64_t>(count) < limit && pos != w.writeCount) {
        if (out != nullptr && size != 0) {
            const TLSample current = TLBlock::sample(view, slot, pos);
            // The previous entry counts only while it still holds the previous position.
            const TLSample previous = TLBlock::sample(view, slot, pos - 1);
            TLPacketBuilder::build(pc, previous.serial == pos - 1 ? &previous : nullptr, current, env,
                                   out + size * static_cast<size_t>(count));
        }
        ++pos;
        ++count;
    }
    if (!peek)
        TLBlock::setReadPos(view, slot, pos);
    return count;
}

int TLPenlink::packetsGet(uint64_t ctx, int maxPackets, void* packets, bool peek) {
    if (maxPackets <= 0)
        return 0;
    int count = 0;
    withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
        if (packets == nullptr) {
            // Drops up to maxPackets samples; a peek only counts them.
            const Waiting w = waiting(view, slot);
            const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(maxPackets), w.count());
            if (!peek)
                TLBlock::setReadPos(view, slot, w.readPos + n);
            count = static_cast<int>(n);
            return;
        }
        const uint64_t limit = std::min(maxPackets, kMaxPacketsPerGet);
        count = readPackets(view, slot, ctx, waiting(view, slot).readPos, limit,
                            static_cast<uint8_t*>(packets), peek);
    });
    return count;
}

bool TLPenlink::packet(uint64_t ctx, uint32_t serial, void* out) {
    bool result = false;
    withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
        const Waiting w = waiting(view, slot);
        const uint32_t ahead = serial - w.readPos;
        if (out == nullptr || ahead >= w.count())
            return;
        // The packet with that serial; it and every older one leave the queue.
        readPackets(view, slot, ctx, serial, 1, static_cast<uint8_t*>(out), false);
        result = true;
    });
    return result;
}

int TLPenlink::dataGet(uint64_t ctx, uint32_t begin, uint32_t end, int maxPackets, void* packets,
                       int* countOut, bool peek) {
    if (end < begin || maxPackets <= 0 || !isOpenHere(ctx))
        return 0;
    int found = 0;
    int copied = 0;
    withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
        // Both serials must be waiting; the packets from begin to end are found, as many as fit
        // are copied, and (unless peeking) those and every older one leave the queue.
        const Waiting w = waiting(view, slot);
        if (begin - w.readPos >= w.count() || end - w.readPos >= w.count())
            return;
        found = static_cast<int>(end - begin + 1);
        const uint64_t limit = std::min(found, maxPackets);
        copied = readPackets(view, slot, ctx, begin, limit, static_cast<uint8_t*>(packets), peek);
    });
    if (countOut)
        *countOut = copied;
    return found;
}

bool TLPenlink::queuePacketsEx(uint64_t ctx, uint32_t* oldest, uint32_t* next) {
    if (oldest == nullptr || next == nullptr)
        return false;
    bool any = false;
    withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
        // The serials of the oldest and the newest packet waiting; nothing to report when none is.
        const Waiting w = waiting(view, slot);
        if (w.count() == 0)
            return;
        *oldest = w.readPos;
        *next = w.writeCount - 1;
        any = true;
    });
    return any;
}

bool TLPenlink::queueSizeSet(int size) {
    if (size <= 0)
        return false;
    m_queueSize.store(size);
    return true;
}

// ---- Context state ------------------------------------------------------------------------------

bool TLPenlink::enable(uint64_t ctx, bool enableCtx) {
    return withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
        TLBlock::setEnabled(view, slot, enableCtx ? 1 : 0);
        if (enableCtx)
            TLBlock::setReadPos(view, slot, TLBlock::writeCount(view, slot));
    });
}

bool TLPenlink::overlap(uint64_t ctx, bool toTop) {
    const uint32_t status = toTop ? CXS_ONTOP : CXS_OBSCURED;
    uint64_t window = 0;
    if (!withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
            TLBlock::setContextStatus(view, slot, status);
            window = TLBlock::owner(view, slot).window;
        }))
        return false;
    post(window, WT_CTXOVERLAP, ctx, status);
    return true;
}

bool TLPenlink::config(uint64_t, uint64_t) {
    // The window passed here is only the parent of a configuration dialog, and there is none: the
    // context, and the window its messages go to, stay as they are.
    return false;
}

bool TLPenlink::getA(uint64_t ctx, LOGCONTEXTA* out) {
    if (out == nullptr)
        return false;
    LOGCONTEXTA record;
    if (!withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
            std::memcpy(&record, TLBlock::context(view, slot), sizeof record);
        }))
        return false;
    std::memcpy(out, &record, sizeof record);
    return true;
}

bool TLPenlink::getW(uint64_t ctx, LOGCONTEXTW* out) {
    LOGCONTEXTA record;
    if (out == nullptr || !getA(ctx, &record))
        return false;
    TLWintabInfo::toWide(record, *out);
    return true;
}

bool TLPenlink::setA(uint64_t ctx, const LOGCONTEXTA* in) {
    if (in == nullptr)
        return false;
    LOGCONTEXTA record;
    std::memcpy(&record, in, sizeof record);
    uint64_t window = 0;
    if (!withOwnSlot(ctx, kLockTimeoutMs, [&](uint8_t* view, uint32_t slot) {
            std::memcpy(TLBlock::context(view, slot), &record, sizeof record);
            window = TLBlock::owner(view, slot).window;
        }))
        return false;
    post(window, WT_CTXUPDATE, ctx, 0);
    return true;
}

bool TLPenlink::setW(uint64_t ctx, const LOGCONTEXTW* in) {
    if (in == nullptr)
        return false;
    LOGCONTEXTA record;
    TLWintabInfo::toNarrow(*in, record);
    return setA(ctx, &record);
}
