#include "platform/linux/penlink/TLLinuxPenlinkPlatform.h"

#include "platform/linux/penlink/TLLinuxPenlinkProcess.h"
#include "platform/linux/penlink/TLXcbWindows.h"

namespace {

class NoBlock : public ITLPenlinkBlock {
public:
    bool open() override { return false; }
    uint8_t* view() override { return nullptr; }
    bool lock(uint32_t) override { return false; }
    void unlock() override {}
};

} // namespace

TLPenlink::Platform tlLinuxPenlinkPlatform() {
    TLPenlink::Platform p;
    p.block = std::make_unique<NoBlock>();
    p.windows = std::make_unique<TLXcbWindows>();
    p.process = std::make_unique<TLLinuxPenlinkProcess>();
    return p;
}
