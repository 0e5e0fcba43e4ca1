// The window icon property another X client may set to anything: the bytes as 32-bit items, then
// the picture chosen from them must be a whole one within the bounds.
#include "TLFuzzCheck.h"
#include "platform/TLProgramIcons.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned long> items(size / 4);
    for (size_t i = 0; i < items.size(); ++i) {
        uint32_t v = 0;
        std::memcpy(&v, data + 4 * i, 4);
        items[i] = v;
    }
    TLIconPixels icon;
    if (!tlPickWindowIcon(items, 48, icon))
        return 0;
    TL_FUZZ_CHECK(icon.width >= 1 && icon.width <= 512);
    TL_FUZZ_CHECK(icon.height >= 1 && icon.height <= 512);
    TL_FUZZ_CHECK(icon.argb.size() == size_t(icon.width) * icon.height);
    TL_FUZZ_CHECK(icon.argb.size() + 2 <= items.size());
    return 0;
}
