// The library's delivery of the driver's pipe stream: arbitrary bytes, cut into records, reach
// only windows of this process's contexts, and only as Wintab messages.

#include "fuzz/TLPenlinkFuzz.h"
#include "wintab/WintabFormat.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TLPenlinkFuzzRig rig;
    // Two contexts on known windows; the first byte decides whether one of them is closed again.
    LOGCONTEXTA lc;
    std::memset(&lc, 0, sizeof lc);
    const uint64_t a = rig.lib->openA(0x200, &lc, 1);
    const uint64_t b = rig.lib->openA(0x400, &lc, 1);
    TL_FUZZ_CHECK(a != 0 && b != 0);
    rig.windows->allowed = {0x200, 0x400};
    if (size > 0 && (data[0] & 1)) {
        rig.lib->close(b);
        rig.windows->allowed = {0x200};
    }
    wintab::PipeRecordAssembler assembler;
    size_t at = size > 0 ? 1 : 0;
    size_t step = 0;
    while (at < size) {
        const size_t take = std::min<size_t>(1 + (step++ * 13 + (size > 0 ? data[0] : 0)) % 70, size - at);
        assembler.feed(data + at, take, [&](const uint8_t* record) { rig.lib->onPipeRecord(record, 32); });
        // Reads of other lengths are ignored outright.
        rig.lib->onPipeRecord(data + at, take == 32 ? 31 : take);
        at += take;
    }
    return 0;
}
