#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// What the Wintab library needs from the system, as small interfaces without system types. The
// Linux implementations live in platform/linux/penlink; tests use fakes.

// A rectangle of the virtual screen, in pixels.
struct TLScreenArea {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The host's windows: posting messages, telling whether a window still exists, the virtual screen.
class ITLPenlinkWindows {
public:
    enum class WindowState { Exists, Gone, Unknown };
    virtual ~ITLPenlinkWindows() = default;
    virtual bool postMessage(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam) = 0;
    // Gone only when the window system says so; Unknown when it cannot be asked.
    virtual WindowState windowState(uint64_t window) = 0;
    virtual bool virtualScreen(TLScreenArea& area) = 0;
};

// The host process and the clock.
class ITLPenlinkProcess {
public:
    virtual ~ITLPenlinkProcess() = default;
    virtual uint32_t pid() = 0;
    // True only when the process surely does not exist any more.
    virtual bool processGone(uint32_t pid) = 0;
    // Full path of the executable, empty when unknown.
    virtual std::string executablePath() = 0;
    // Product version of an executable as major * 256 + minor; 0 when it has none.
    virtual uint32_t productVersion(const std::string& path) = 0;
    // Millisecond clock shared with the driver (it stamps its samples with the same clock).
    virtual uint32_t tickMs() = 0;
    // The operating system's version: major in the low byte, minor in the next one.
    virtual uint32_t osVersion() = 0;
};

// The shared block and its cross-process lock. view() is the whole block (TLBlock::kBlockSize
// bytes) or null while the block is not open. Each lock() is paired with an unlock() by the same
// thread; the object keeps no lock state of its own that threads could share.
class ITLPenlinkBlock {
public:
    virtual ~ITLPenlinkBlock() = default;
    // Opens (or creates) the block when it is not open yet; true when the view exists.
    virtual bool open() = 0;
    virtual uint8_t* view() = 0;
    virtual bool lock(uint32_t timeoutMs) = 0;
    virtual void unlock() = 0;
};

// The connection to the driver's message pipe. start() runs it in the background (connecting and
// reconnecting by itself) and hands every 32-byte record to onRecord, on a thread of its own.
// stop() ends it and returns only when onRecord is no longer running.
class ITLPenlinkPipe {
public:
    using RecordCallback = std::function<void(const uint8_t* record, size_t size)>;
    virtual ~ITLPenlinkPipe() = default;
    virtual void start(RecordCallback onRecord) = 0;
    virtual void stop() = 0;
};
