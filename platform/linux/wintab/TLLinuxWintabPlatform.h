#pragma once

#include "platform/ITLWintabPlatform.h"

#include <string>

// The Wintab bridge's objects on Linux, all private to the calling user:
// - shared regions: POSIX shared memory "/<base>.<uid>_<suffix>", created exclusively with mode
//   0600, sized, initialised, and a ready word written last (after the payload); an opener checks
//   that the owner is the caller, that nobody else has access and the exact size, and waits a
//   bounded time for the ready word (a creator that died half-way: the object is removed and
//   created again, once);
// - the mutex: a process-shared, robust, error-checking pthread mutex in its own small region;
// - the pipe: a Unix stream socket "<runtime dir>/<base>_<suffix>"; both ends check the peer's
//   user id; writes never wait.
class TLLinuxWintabPlatform : public wintab::ITLWintabPlatform {
public:
    // suffix: the session's name suffix (see displaySuffix); runtimeDir: where the pipe lives,
    // empty = the per-user runtime directory.
    explicit TLLinuxWintabPlatform(std::string suffix = displaySuffix(), std::string runtimeDir = {});

    // The X display number of $DISPLAY (":1" and "host:1.0" give "1"); "_" without a display.
    static std::string displaySuffix();
    static std::string displaySuffix(const char* display);

    std::string sessionSuffix() const override { return m_suffix; }
    uint64_t currentProcessId() const override;
    uint32_t monotonicMs() const override;
    std::unique_ptr<wintab::ITLWintabSharedRegion> openRegion(const std::string& baseName,
                                                              size_t size) override;
    std::unique_ptr<wintab::ITLWintabMutex> openMutex(const std::string& baseName) override;
    std::unique_ptr<wintab::ITLWintabListener> listen(const std::string& baseName) override;
    std::unique_ptr<wintab::ITLWintabStream> connect(const std::string& baseName,
                                                     uint32_t timeoutMs) override;

    // The system names this platform gives the objects (tests inspect and tamper with them).
    std::string sharedObjectName(const std::string& baseName) const;
    std::string socketPath(const std::string& baseName) const;
    // How long an opener waits for a region's creator to finish.
    static constexpr int kReadyWaitMs = 500;

private:
    std::string runtimeDir() const;

    std::string m_suffix;
    std::string m_runtimeDir;
};
