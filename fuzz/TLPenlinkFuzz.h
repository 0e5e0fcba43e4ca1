/*
 * TLPenlinkFuzzRig builds a TLPenlink over three fakes: a zero-filled block of TLBlock::kBlockSize
 * bytes, a window system and a process with fixed answers. Ownership moves into the library, but
 * the rig keeps raw pointers to the block and windows so harnesses can write the block's bytes and
 * restrict allowed windows. The windows fake reads the block's locked flag, so posting or asking a
 * window's state while the block is locked aborts.
 */
#pragma once

// A Wintab library over an in-memory block for the harnesses: the block's image comes from the
// fuzzer, and the window system checks every message the library posts.

#include "fuzz/TLFuzzCheck.h"
#include "penlink/TLBlockSlots.h"
#include "penlink/TLPenlink.h"

#include <set>
#include <vector>

class TLFuzzBlock : public ITLPenlinkBlock {
public:
    TLFuzzBlock() : bytes(TLBlock::kBlockSize, 0) {}
    bool open() override { return true; }
    uint8_t* view() override { return bytes.data(); }
    // Locks must not nest; together with unlock's check, every lock pairs with exactly one unlock.
    bool lock(uint32_t) override {
        TL_FUZZ_CHECK(!locked);
        locked = true;
        return true;
    }
    void unlock() override {
        TL_FUZZ_CHECK(locked);
        locked = false;
    }
    std::vector<uint8_t> bytes;
    bool locked = false;
};

class TLFuzzWindows : public ITLPenlinkWindows {
public:
    explicit TLFuzzWindows(const TLFuzzBlock* block) : m_block(block) {}
    bool postMessage(uint64_t window, uint32_t message, uint64_t, uint64_t) override {
        TL_FUZZ_CHECK(!m_block->locked);
        // Every posted message must fall between 0x7FF0 and 0x7FFF, and no window handle may be 0.
        TL_FUZZ_CHECK(message >= 0x7FF0 && message <= 0x7FFF);
        TL_FUZZ_CHECK(window != 0);
        if (!allowed.empty())
            TL_FUZZ_CHECK(allowed.count(window) > 0);
        return true;
    }
    WindowState windowState(uint64_t window) override {
        TL_FUZZ_CHECK(!m_block->locked);
        // Odd handles report Gone and even ones Exists, so input bytes steer both paths.
        return (window & 1) ? WindowState::Gone : WindowState::Exists;
    }
    bool virtualScreen(TLScreenArea& area) override {
        area = {0, 0, 1920, 1080};
        return true;
    }
    std::set<uint64_t> allowed; // when set: the only windows messages may go to
private:
    const TLFuzzBlock* m_block;
};

class TLFuzzProcess : public ITLPenlinkProcess {
public:
    uint32_t pid() override { return 100; }
    // Pids 0 and above 1000000 count as gone; every other pid, this process's 100 included, is
    // alive.
    bool processGone(uint32_t pid) override { return pid == 0 || pid > 1000000; }
    std::string executablePath() override { return "/opt/AzPainter3.exe"; }
    uint32_t productVersion(const std::string&) override { return 0; }
    uint32_t tickMs() override { return 12345; }
    uint32_t osVersion() override { return 6; }
};

struct TLPenlinkFuzzRig {
    TLFuzzBlock* block;
    TLFuzzWindows* windows;
    std::unique_ptr<TLPenlink> lib;
    TLPenlinkFuzzRig() {
        auto b = std::make_unique<TLFuzzBlock>();
        auto w = std::make_unique<TLFuzzWindows>(b.get());
        // Taken before the move; they stay valid as long as lib owns the objects.
        block = b.get();
        windows = w.get();
        TLPenlink::Platform p;
        p.block = std::move(b);
        p.windows = std::move(w);
        p.process = std::make_unique<TLFuzzProcess>();
        lib = std::make_unique<TLPenlink>(std::move(p));
    }
};
