#pragma once

#include "platform/TLProcessInfo.h"

// Process information from /proc: /proc/<pid>/exe for the program, /proc/<pid>/cmdline for the
// arguments and the owner of /proc/<pid> for the user.
class TLProcProcessInfo : public ITLProcessInfo {
public:
    std::vector<int32_t> processIds() override;
    // The target of /proc/<pid>/exe; a program file replaced while it runs loses the " (deleted)"
    // the kernel appends.
    std::string executablePath(int32_t pid) override;
    std::vector<std::string> commandLine(int32_t pid) override;
    std::string wineUnixPath(int32_t pid, const std::string& windowsPath) override;
    bool ownerUid(int32_t pid, uint32_t& uid) override;
    int32_t ownPid() override;
    uint32_t ownUid() override;
};
