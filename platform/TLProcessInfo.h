#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the driver reads about running processes. Every call stands alone: a process may end at
// any moment, and then the call fails (empty result, false) without harm.
class ITLProcessInfo {
public:
    virtual ~ITLProcessInfo() = default;
    // Ids of the processes running now.
    virtual std::vector<int32_t> processIds() = 0;
    // Full path of the program file the process runs; empty when it cannot be read.
    virtual std::string executablePath(int32_t pid) = 0;
    // The process's arguments, argv[0] first; empty when they cannot be read.
    virtual std::vector<std::string> commandLine(int32_t pid) = 0;
    // The user the process runs as. False when the process is gone.
    virtual bool ownerUid(int32_t pid, uint32_t& uid) = 0;
    // This process's own id and user.
    virtual int32_t ownPid() = 0;
    virtual uint32_t ownUid() = 0;
};
