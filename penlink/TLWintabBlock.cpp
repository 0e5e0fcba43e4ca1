/*
 * Opens the shared block once and pairs the process-local timed lock with the cross-process lock.
 * The local lock is taken first and released last.
 */
#include "penlink/TLWintabBlock.h"

#include <chrono>

TLWintabBlock::TLWintabBlock(std::shared_ptr<wintab::ITLWintabPlatform> platform)
    : m_access(std::move(platform)) {}

TLWintabBlock::~TLWintabBlock() {
    std::lock_guard<TLTimedLock> guard(m_local);
    m_view.store(nullptr);
    m_access.close();
}

bool TLWintabBlock::open() {
    if (m_view.load() != nullptr)
        return true;
    // Nobody uses the block while it has no view, so taking the local lock here never waits long.
    std::lock_guard<TLTimedLock> guard(m_local);
    if (m_view.load() != nullptr)
        return true;
    if (!m_access.openMutex() || !m_access.openBlock())
        return false;
    m_view.store(m_access.block().bytes());
    return true;
}

bool TLWintabBlock::lock(uint32_t timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (!m_local.lockUntil(deadline))
        return false;
    // Both locks share one deadline. With 100 ms, of which 30 were spent waiting locally, the
    // cross-process lock gets 70; a deadline already past passes 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (m_view.load() == nullptr || !m_access.lock(static_cast<uint32_t>(left > 0 ? left : 0))) {
        m_local.unlock();
        return false;
    }
    return true;
}

void TLWintabBlock::unlock() {
    // Releasing the cross-process lock before the local one keeps the next thread admitted locally
    // from finding it still held.
    m_access.unlock();
    m_local.unlock();
}
