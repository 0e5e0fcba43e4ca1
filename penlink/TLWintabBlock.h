#pragma once

#include "penlink/TLTimedLock.h"
#include "platform/TLPenlinkPlatform.h"
#include "wintab/SharedBlockAccess.h"

#include <atomic>
#include <memory>

// The shared block as the library uses it: opened on first use (created when the driver has not
// done so yet), and locked per call. Any thread of the host may call in: a process-local timed
// mutex admits one thread at a time to the cross-process lock, so the lock is always released by
// the thread that took it and a second thread waits its turn instead of failing.
class TLWintabBlock : public ITLPenlinkBlock {
public:
    explicit TLWintabBlock(std::shared_ptr<wintab::ITLWintabPlatform> platform);
    ~TLWintabBlock() override;

    bool open() override;
    uint8_t* view() override { return m_view.load(); }
    bool lock(uint32_t timeoutMs) override;
    void unlock() override;

private:
    TLTimedLock m_local;
    wintab::SharedBlockAccess m_access;
    std::atomic<uint8_t*> m_view{nullptr};
};
