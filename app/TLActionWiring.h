#pragma once

#include "core/ITLActionRunner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The action runner of the driver program and the cursor query of relative pen strokes, both on
// the X display `displayName` (empty: $DISPLAY). They share one connection to the X server and are
// meant for the manager's worker thread only (the runner is created on the thread that builds the
// manager, then used by the worker). The runner follows the foreground program through the window
// system and /proc, takes the presets from the process-wide preset list, and starts programs with
// a launcher of its own that it stops when it is released.
struct TLActionWiring {
    std::function<std::shared_ptr<ITLActionRunner>(const TLActionHost& host)> makeActionRunner;
    std::function<bool(int32_t& x, int32_t& y)> cursorPosition;
};

TLActionWiring tlDriverActionWiring(const std::string& displayName);

class TLAppTracker;
// A foreground tracker with a connection of its own to the X display `displayName`, for a thread
// other than the worker (the preset selector lists the running applications on the GUI thread).
std::shared_ptr<TLAppTracker> tlDriverAppTracker(const std::string& displayName);
