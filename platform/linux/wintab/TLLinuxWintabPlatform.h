#pragma once

#include "platform/ITLWintabPlatform.h"

#include <string>

// The Wintab bridge's objects on Linux, all private to the calling user and kept in the per-user
// runtime directory, where no other user can plant or remove anything:
// - shared regions: the file "<runtime dir>/<base>_<suffix>", created exclusively (never through a
//   symbolic link) with mode 0600, sized, mapped, the creator's process id stored, initialised,
//   and a ready word written last (after the payload); an opener checks that it is the caller's
//   own regular file, that nobody else has access and the exact size, and waits a bounded time for
//   the ready word. A file whose creator died half-way is removed and created again (once); one
//   whose creator still runs is left alone;
// - the mutex: a process-shared, robust, error-checking pthread mutex in its own small file,
//   waited for on the monotonic clock;
// - the pipe: a Unix stream socket "<runtime dir>/<base>_<suffix>"; both ends check the peer's
//   user id; writes never wait.
class TLLinuxWintabPlatform : public wintab::ITLWintabPlatform {
public:
    // suffix: the session's name suffix (see displaySuffix); runtimeDir: where the objects live,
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

    // Where this platform keeps the objects (tests inspect and tamper with them); empty without a
    // private runtime directory.
    std::string objectPath(const std::string& baseName) const;
    std::string socketPath(const std::string& baseName) const;
    // How long an opener waits for a region's creator to finish.
    static constexpr int kReadyWaitMs = 500;

private:
    std::string runtimeDir() const;

    std::string m_suffix;
    std::string m_runtimeDir;
};
