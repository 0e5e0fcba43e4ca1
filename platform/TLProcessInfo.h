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
    // The Unix path of a file that a Windows program run by Wine in process pid names by its
    // Windows path ("C:\\Apps\\paint.exe", or relative to the process's directory), resolved through
    // the process's Wine prefix (WINEPREFIX, else ~/.wine) and its drive links; empty when it
    // cannot be resolved. Links in the result are resolved.
    virtual std::string wineUnixPath(int32_t pid, const std::string& windowsPath) {
        (void)pid;
        (void)windowsPath;
        return {};
    }
    // This process's own id and user.
    virtual int32_t ownPid() = 0;
    virtual uint32_t ownUid() = 0;
};
