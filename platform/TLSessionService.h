#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One login session as the session manager sees it.
struct TLSessionInfo {
    std::string id;
    std::string seat; // empty for sessions without a seat (remote logins, services)
    bool active = false;
};

// Terminal sessions of the machine. Failures are false results: a system without a session
// manager fails every query.
class ITLSessionService {
public:
    virtual ~ITLSessionService() = default;
    virtual bool sessions(std::vector<TLSessionInfo>& out) = 0;
    // The session the calling process belongs to.
    virtual bool ownSession(TLSessionInfo& out) = 0;
    // A number that changes whenever the sessions may have changed, so that callers can keep what
    // they derived from them. 0 means the service cannot tell: ask every time.
    virtual uint64_t changeCount() { return 0; }
};
