/*
 * Builds the driver's action runner factory and cursor query over one shared X window system
 * object, and a separate foreground tracker. Each runner made by makeActionRunner gets a new app
 * tracker and launcher, but all share the window system captured by the lambdas.
 * tlDriverAppTracker creates a new window system on each call.
 */
#include "app/TLActionWiring.h"

#include "core/TLActionExecutor.h"
#include "core/TLAppTracking.h"
#include "platform/linux/TLProcProcessInfo.h"
#include "platform/linux/TLSpawnLauncher.h"
#include "platform/linux/TLX11WindowSystem.h"

TLActionWiring tlDriverActionWiring(const std::string& displayName) {
    const auto windows = std::make_shared<TLX11WindowSystem>(displayName);
    TLActionWiring wiring;
    wiring.makeActionRunner = [windows](const TLActionHost& host) -> std::shared_ptr<ITLActionRunner> {
        TLActionServices services;
        services.tracker = std::make_shared<TLAppTracker>(windows, std::make_shared<TLProcProcessInfo>());
        services.launcher = std::make_shared<TLSpawnLauncher>();
        return std::make_shared<TLActionExecutor>(host, std::move(services));
    };
    wiring.cursorPosition = [windows](int32_t& x, int32_t& y) { return windows->cursorPosition(x, y); };
    return wiring;
}

std::shared_ptr<TLAppTracker> tlDriverAppTracker(const std::string& displayName) {
    return std::make_shared<TLAppTracker>(std::make_shared<TLX11WindowSystem>(displayName),
                                          std::make_shared<TLProcProcessInfo>());
}
