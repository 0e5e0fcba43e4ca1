#pragma once

// The few operating-system services the Wintab bridge needs, as small interfaces without any
// system types: a named shared region, a named cross-process mutex, a stream pipe (listener and
// connection), the process and its clock, and the window system's foreground process. The driver
// and the Wintab library each plug in their platform's implementation.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace wintab {

// A named region of shared memory of a fixed size, private to the calling user.
class ITLWintabSharedRegion {
public:
    virtual ~ITLWintabSharedRegion();
    virtual uint8_t* data() = 0;
    virtual size_t size() const = 0;
    // True when this process created the region (it started out zero-filled).
    virtual bool created() const = 0;
};

enum class TLWintabLockResult {
    Acquired,
    OwnerDied, // acquired; the previous holder died while holding it: repair, then markConsistent
    TimedOut,
    Failed,
};

// A named mutex shared between processes.
class ITLWintabMutex {
public:
    virtual ~ITLWintabMutex();
    // Waits at most timeoutMs. errorCode receives the system's code of a failed or timed-out wait.
    virtual TLWintabLockResult lock(uint32_t timeoutMs, int* errorCode = nullptr) = 0;
    // After OwnerDied: the protected data is consistent again.
    virtual bool markConsistent() = 0;
    virtual bool unlock(int* errorCode = nullptr) = 0;
};

enum class TLWintabSendResult {
    Complete,   // every byte went out
    WouldBlock, // nothing went out: the peer does not read
    Partial,    // some bytes went out: the stream is out of step
    Failed,     // the connection is gone
};

// One connected stream (one pipe instance).
class ITLWintabStream {
public:
    virtual ~ITLWintabStream();
    // Writes without waiting.
    virtual TLWintabSendResult sendNow(const uint8_t* data, size_t n) = 0;
    // Waits for bytes: > 0 bytes read, 0 the peer closed or shutdown() was called, < 0 failed.
    virtual long receive(uint8_t* buffer, size_t n) = 0;
    // Ends the connection; a receive() waiting in another thread returns 0. Idempotent.
    virtual void shutdown() = 0;
};

enum class TLWintabAcceptResult {
    Accepted, // a new client: stream holds its connection
    Stopped,
    Failed,
    PeerGone, // the client of a stream handed out earlier hung up or was shut down: see goneTag
};

// The server's end of the pipe: hands out one stream per connecting client of the same user, and
// watches the streams it handed out (while they exist) for their client hanging up, so a client
// that leaves without a word is noticed although the server never reads.
class ITLWintabListener {
public:
    virtual ~ITLWintabListener();
    // Waits without time-out for a client, until stop(), or until the peer of a stream handed out
    // earlier is gone. Accepted: stream is the new connection, which carries tag from now on.
    // PeerGone: goneTag is the tag of the stream whose peer left; each stream is reported once.
    virtual TLWintabAcceptResult accept(std::unique_ptr<ITLWintabStream>& stream, uint32_t tag,
                                        uint32_t& goneTag) = 0;
    // Waits for the next client only, passing over hang-ups.
    TLWintabAcceptResult accept(std::unique_ptr<ITLWintabStream>& stream) {
        uint32_t gone = 0;
        for (;;) {
            const TLWintabAcceptResult result = accept(stream, 0, gone);
            if (result != TLWintabAcceptResult::PeerGone)
                return result;
        }
    }
    // Makes every waiting and later accept() return Stopped. Thread-safe.
    virtual void stop() = 0;
};

class ITLWintabPlatform {
public:
    virtual ~ITLWintabPlatform();
    // Names the session the objects belong to (objects of two sessions never meet).
    virtual std::string sessionSuffix() const = 0;
    virtual uint64_t currentProcessId() const = 0;
    // Milliseconds of a monotonic clock, the same clock in every process.
    virtual uint32_t monotonicMs() const = 0;
    // Opens the named region, or creates it zero-filled when it does not exist. Null when it
    // cannot be opened safely (another owner, open to others, wrong size, never made ready).
    virtual std::unique_ptr<ITLWintabSharedRegion> openRegion(const std::string& baseName, size_t size) = 0;
    virtual std::unique_ptr<ITLWintabMutex> openMutex(const std::string& baseName) = 0;
    // Creates the pipe's listening end (replacing a stale one). Null on failure.
    virtual std::unique_ptr<ITLWintabListener> listen(const std::string& baseName) = 0;
    // Connects to the pipe, waiting at most timeoutMs. Null when there is no such pipe, it belongs
    // to another user, or the wait ran out.
    virtual std::unique_ptr<ITLWintabStream> connect(const std::string& baseName, uint32_t timeoutMs) = 0;
};

// The window system, as far as the driver's publishing asks it.
class ITLWintabWindowSystem {
public:
    virtual ~ITLWintabWindowSystem();
    // Process that owns the foreground window, 0 when unknown.
    virtual uint64_t foregroundProcessId() = 0;
};

// Where diagnostic lines go; empty = nowhere (the library's build writes none).
using TLWintabLogFn = std::function<void(const std::string& line)>;

} // namespace wintab
