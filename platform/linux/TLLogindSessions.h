#pragma once

#include "platform/TLSessionService.h"

#include <mutex>

struct sd_login_monitor;

// Login sessions from systemd-logind through sd-login. Without logind every query fails.
// changeCount follows logind's own change notification (sd_login_monitor): it goes up when the
// monitor's descriptor has become readable since the last call, which costs one poll of it.
class TLLogindSessions : public ITLSessionService {
public:
    TLLogindSessions();
    ~TLLogindSessions() override;
    TLLogindSessions(const TLLogindSessions&) = delete;
    TLLogindSessions& operator=(const TLLogindSessions&) = delete;

    bool sessions(std::vector<TLSessionInfo>& out) override;
    bool ownSession(TLSessionInfo& out) override;
    uint64_t changeCount() override;

private:
    std::mutex m_mutex;
    sd_login_monitor* m_monitor = nullptr;
    uint64_t m_changes = 1;
};
