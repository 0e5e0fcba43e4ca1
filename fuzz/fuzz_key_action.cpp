// Key combination texts (stored in the settings files) as the executor presses and releases them:
// any text, held or tapped, leaves no key down once its tablet key is released, and names of
// programs give a kind whose family is never 0.
#include "core/TLActionExecutor.h"
#include "core/TLAppTracking.h"
#include "core/TLKeyNames.h"
#include "fuzz/TLFuzzCheck.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace {

class CountingInjector : public ITLEventInvoker {
public:
    std::map<std::pair<int32_t, int32_t>, int> down; // (modifiers, key) -> presses not yet released
    bool initialize() override { return true; }
    bool sendEvent(const TLEventPtr& event) override {
        if (auto k = std::dynamic_pointer_cast<TLKeyboardEvent>(event))
            down[{k->modifiers, k->key}] += k->down ? 1 : -1;
        return true;
    }
    bool keyCode(const std::string& name, int32_t& code) override { return tlKeyCodeForName(name, code); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const bool hold = data[0] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));

    auto injector = std::make_shared<CountingInjector>();
    TLActionHost host;
    host.injector = injector;
    TLActionServices services;
    services.sleep = nullptr;
    TLActionExecutor executor(host, services);
    TLDeviceConfig config;
    config.tablet.hardKeys[1] = TLAction(TLActionKey, text, 0);
    if (hold) {
        executor.onKeyPacket(TLKeyDataPacket(1, true, 0), config);
        executor.onKeyPacket(TLKeyDataPacket(1, false, 0), config);
    } else {
        executor.runAction(config.tablet.hardKeys[1], false, false, config);
    }
    for (const auto& entry : injector->down)
        TL_FUZZ_CHECK(entry.second == 0);

    const QString name = tlCompleteBaseName(text).toUpper();
    TL_FUZZ_CHECK(tlAppKindFamily(tlApplicationKind(name, text)) != 0);
    return 0;
}
