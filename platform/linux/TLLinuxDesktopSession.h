#pragma once

#include "platform/TLDesktopSession.h"

#include <memory>

// X11 (the owner of _NET_WM_CM_S<screen>) and logind's PrepareForSleep(false) on the system bus.
std::shared_ptr<ITLDesktopSession> tlCreateDesktopSession();
