/*
 * Builds and starts the Wintab server for one X display. It picks the display suffix for the
 * shared names, takes the foreground process id from the X active window, and returns the server
 * even when the pipe failed to start.
 */
#include "app/TLWintabWiring.h"

#include "platform/linux/TLRuntimeDir.h"
#include "platform/linux/TLX11WindowSystem.h"
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab_server/TLWintabForeground.h"
#include "wintab_server/WintabManager.h"

#include <QtGlobal>

std::shared_ptr<ITLWintabPublisher> tlDriverWintabPublisher(const std::string& displayName) {
    const std::string suffix = displayName.empty()
                                   ? TLLinuxWintabPlatform::displaySuffix()
                                   : TLLinuxWintabPlatform::displaySuffix(displayName.c_str());
    auto windows = std::make_shared<TLX11WindowSystem>(displayName);
    // Reports 0 when there is no active window, or when its pid is unknown or not positive.
    auto foreground = std::make_shared<TLWintabForeground>([windows]() -> uint64_t {
        TLWindowId window = 0;
        int32_t pid = 0;
        return windows->activeWindowProcess(window, pid) && pid > 0 ? static_cast<uint64_t>(pid) : 0;
    });
    auto platform = std::make_shared<TLLinuxWintabPlatform>(suffix);
    auto server = std::make_shared<WintabManager>(platform, foreground);
    // Without the pipe, samples still go into the shared block; a path the system cannot bind is
    // named.
    if (!server->start()) {
        // A warning is logged only when a problem with the socket path is found; a start failure
        // with a usable path is not reported.
        const std::string problem = tlSocketPathProblem(platform->socketPath(wintab::kPipeBaseName));
        if (!problem.empty())
            qWarning("Wintab: no message pipe: %s", problem.c_str());
    }
    return server;
}
