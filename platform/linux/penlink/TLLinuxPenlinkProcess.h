#pragma once

#include "platform/TLPenlinkPlatform.h"

// The host process on Linux: /proc/self/exe, kill(pid, 0), CLOCK_MONOTONIC, uname. ELF files carry
// no product version, so productVersion() is always 0 (unknown).
class TLLinuxPenlinkProcess : public ITLPenlinkProcess {
public:
    uint32_t pid() override;
    bool processGone(uint32_t pid) override;
    std::string executablePath() override;
    uint32_t productVersion(const std::string& path) override;
    uint32_t tickMs() override;
    uint32_t osVersion() override;
};
