#pragma once

#include "platform/TLSessionService.h"

// Login sessions from systemd-logind through sd-login. Without logind every query fails.
class TLLogindSessions : public ITLSessionService {
public:
    bool sessions(std::vector<TLSessionInfo>& out) override;
    bool ownSession(TLSessionInfo& out) override;
};
