/*
 * Opens the shared block and its cross-process mutex through the platform, and tracks whether this
 * instance holds the lock. openMutex and openBlock return early once they have an object and keep
 * the first one they got. lock takes over a mutex whose holder died, repairing the block first
 * when it is open. close drops the block, releases a held lock and the mutex, and the destructor
 * calls it.
 */
#include "wintab/SharedBlockAccess.h"

namespace wintab {

SharedBlockAccess::SharedBlockAccess(std::shared_ptr<ITLWintabPlatform> platform)
    : m_platform(std::move(platform)) {}

SharedBlockAccess::~SharedBlockAccess() {
    close();
}

bool SharedBlockAccess::openMutex() {
    if (m_mutex)
        return true;
    if (!m_platform)
        return false;
    m_mutex = m_platform->openMutex(kMutexBaseName);
    return m_mutex != nullptr;
}

bool SharedBlockAccess::openBlock() {
    if (m_block)
        return true;
    if (!m_platform)
        return false;
    m_block = m_platform->openRegion(kBlockBaseName, kBlockSize);
    // A region of another size would let the fixed offsets run past the mapping, so it is
    // discarded and openBlock reports failure.
    if (m_block && m_block->size() != kBlockSize)
        m_block.reset();
    return m_block != nullptr;
}

bool SharedBlockAccess::lock(uint32_t timeoutMs, int* waitResult) {
    if (waitResult)
        *waitResult = 0;
    // A second lock through the same instance is refused instead of waited on.
    if (!m_mutex || m_locked)
        return false;
    int code = 0;
    switch (m_mutex->lock(timeoutMs, &code)) {
    case TLWintabLockResult::Acquired:
        m_locked = true;
        return true;
    case TLWintabLockResult::OwnerDied:
        // The previous holder may have stopped half-way through a change.
        if (m_block)
            repairSharedBlock(m_block->data());
        if (!m_mutex->markConsistent()) {
            // When the mutex cannot be marked consistent, it is released again and the lock is
            // reported as failed with -1.
            m_mutex->unlock();
            if (waitResult)
                *waitResult = -1;
            return false;
        }
        ++m_recoveries;
        m_locked = true;
        return true;
    case TLWintabLockResult::TimedOut:
    case TLWintabLockResult::Failed:
        break;
    }
    if (waitResult)
        *waitResult = code != 0 ? code : -1;
    return false;
}

bool SharedBlockAccess::unlock(int* errorCode) {
    if (errorCode)
        *errorCode = 0;
    if (!m_locked)
        return true;
    if (!m_mutex->unlock(errorCode))
        return false;
    // m_locked is cleared only after the release succeeds, so a later unlock or close tries the
    // release again.
    m_locked = false;
    return true;
}

void SharedBlockAccess::close() {
    m_block.reset();
    if (m_locked && m_mutex)
        m_mutex->unlock();
    m_locked = false;
    m_mutex.reset();
}

} // namespace wintab
