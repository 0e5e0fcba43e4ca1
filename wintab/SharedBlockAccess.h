#pragma once

#include "platform/ITLWintabPlatform.h"
#include "wintab/WintabFormat.h"

#include <memory>

namespace wintab {

// The shared block and the mutex that guards it, as one process sees them. Whichever process
// comes first creates both; the other opens them. Every read or write of the block happens between
// lock() and unlock(). One instance is used by one thread at a time; the lock is released by the
// thread that took it.
class SharedBlockAccess {
public:
    explicit SharedBlockAccess(std::shared_ptr<ITLWintabPlatform> platform);
    ~SharedBlockAccess();
    SharedBlockAccess(const SharedBlockAccess&) = delete;
    SharedBlockAccess& operator=(const SharedBlockAccess&) = delete;

    // Opens (or creates) the mutex. True when it is usable.
    bool openMutex();
    // Opens (or creates) the block. False leaves no view: every later access fails.
    bool openBlock();

    // Waits at most timeoutMs for the mutex. A holder that died holding it counts as acquired once
    // the block has been repaired (repairSharedBlock). False on a time-out or failure; then
    // waitResult (when given) holds the system's code of the wait.
    bool lock(uint32_t timeoutMs = kLibraryLockTimeoutMs, int* waitResult = nullptr);
    // Releases the lock when this instance holds it; false when the release failed (the instance
    // then still counts as holding it; errorCode, when given, receives the system's code).
    bool unlock(int* errorCode = nullptr);
    // Unmaps the block, releases a lock still held and closes the mutex.
    void close();

    bool isLocked() const { return m_locked; }
    bool hasBlock() const { return m_block != nullptr; }
    bool hasMutex() const { return m_mutex != nullptr; }
    // True when this process created the block (nobody had it open before).
    bool blockCreated() const { return m_block && m_block->created(); }
    // The block (invalid when not open). Use only while locked.
    WintabSharedBlock block() const { return WintabSharedBlock(m_block ? m_block->data() : nullptr); }
    // Number of times a dead holder's lock was taken over by this instance.
    uint32_t recoveries() const { return m_recoveries; }

private:
    std::shared_ptr<ITLWintabPlatform> m_platform;
    std::unique_ptr<ITLWintabSharedRegion> m_block;
    std::unique_ptr<ITLWintabMutex> m_mutex;
    bool m_locked = false;
    uint32_t m_recoveries = 0;
};

} // namespace wintab
