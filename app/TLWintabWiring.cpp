#include "app/TLWintabWiring.h"

#include "platform/linux/TLX11WindowSystem.h"
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab_server/TLWintabForeground.h"
#include "wintab_server/WintabManager.h"

std::shared_ptr<ITLWintabPublisher> tlDriverWintabPublisher(const std::string& displayName) {
    const std::string suffix = displayName.empty()
                                   ? TLLinuxWintabPlatform::displaySuffix()
                                   : TLLinuxWintabPlatform::displaySuffix(displayName.c_str());
    auto windows = std::make_shared<TLX11WindowSystem>(displayName);
    auto foreground = std::make_shared<TLWintabForeground>([windows]() -> uint64_t {
        TLWindowId window = 0;
        int32_t pid = 0;
        return windows->activeWindowProcess(window, pid) && pid > 0 ? static_cast<uint64_t>(pid) : 0;
    });
    auto server =
        std::make_shared<WintabManager>(std::make_shared<TLLinuxWintabPlatform>(suffix), foreground);
    server->start(); // without the pipe, samples still go into the shared block
    return server;
}
