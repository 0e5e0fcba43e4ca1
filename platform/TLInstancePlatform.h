#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The per-user pieces of the single-instance guard: a small shared block, a lock that the primary
// copy holds for its whole life, the place of the local socket and the peer check of a connection.
// All of it lives where only the calling user can reach it.
class ITLInstancePlatform {
public:
    virtual ~ITLInstancePlatform();

    // Opens (creating when needed) the block of `size` bytes named `name`. A new block is zero-filled.
    // False, with errorString() set, when it cannot be made or is not safe to use.
    virtual bool openBlock(const std::string& name, std::size_t size) = 0;
    // Mutual exclusion between processes around every read and write of the block; waits at most
    // timeoutMs. The lock is released by the system when its holder dies.
    virtual bool lockBlock(int timeoutMs) = 0;
    virtual bool unlockBlock() = 0;
    // The mapped block (openBlock succeeded), else nullptr.
    virtual unsigned char* blockData() = 0;

    // Takes the primary's life lock without waiting. True when this process now holds it (no living
    // primary holds it); it is kept until releasePrimary() or the end of the process.
    virtual bool tryAcquirePrimary() = 0;
    virtual void releasePrimary() = 0;

    // Full path under which the primary listens for name.
    virtual std::string serverPath(const std::string& name) const = 0;
    // True when the process on the other end of the connected socket runs as the calling user.
    virtual bool peerIsSameUser(std::intptr_t socketDescriptor) const = 0;

    virtual std::string errorString() const = 0;
};
