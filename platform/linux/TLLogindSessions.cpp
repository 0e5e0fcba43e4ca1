/*
 * Wraps sd-login. Listing sessions and finding the caller's own session are direct queries, while
 * changeCount turns the login monitor's readability into a counter, guarded by a mutex.
 */
#include "platform/linux/TLLogindSessions.h"

#include <cstdlib>
#include <poll.h>
#include <systemd/sd-login.h>

namespace {

TLSessionInfo describe(const char* id) {
    TLSessionInfo info;
    info.id = id;
    char* seat = nullptr;
    if (sd_session_get_seat(id, &seat) >= 0 && seat)
        info.seat = seat;
    std::free(seat);
    info.active = sd_session_is_active(id) > 0;
    return info;
}

} // namespace

TLLogindSessions::TLLogindSessions() {
    if (sd_login_monitor_new(nullptr, &m_monitor) < 0)
        m_monitor = nullptr;
}

TLLogindSessions::~TLLogindSessions() {
    if (m_monitor)
        sd_login_monitor_unref(m_monitor);
}

// Returns 0 without a monitor and otherwise at least 1, since the count starts at 1; the
// zero-timeout poll and flush add at most one per call, however many changes arrived.
uint64_t TLLogindSessions::changeCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_monitor)
        return 0;
    pollfd p{sd_login_monitor_get_fd(m_monitor), short(sd_login_monitor_get_events(m_monitor)), 0};
    if (p.fd < 0)
        return 0;
    if (::poll(&p, 1, 0) > 0) {
        sd_login_monitor_flush(m_monitor);
        ++m_changes;
    }
    return m_changes;
}

bool TLLogindSessions::sessions(std::vector<TLSessionInfo>& out) {
    char** ids = nullptr;
    const int n = sd_get_sessions(&ids);
    if (n < 0)
        return false;
    out.clear();
    // Guards against a null array; each id string and then the array itself are freed.
    for (int i = 0; i < n && ids && ids[i]; ++i) {
        out.push_back(describe(ids[i]));
        std::free(ids[i]);
    }
    std::free(ids);
    return true;
}

bool TLLogindSessions::ownSession(TLSessionInfo& out) {
    char* id = nullptr;
    if (sd_pid_get_session(0, &id) < 0 || !id)
        return false;
    out = describe(id);
    std::free(id);
    return true;
}
