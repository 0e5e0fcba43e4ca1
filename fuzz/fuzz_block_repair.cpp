// The repair pass that runs when a lock holder died, over a block image whose slots and queue
// counters come from the input (the queue entries keep a fixed pattern). Afterwards every
// invariant holds, the entries are untouched, and a second pass finds nothing to do.

#include "fuzz/TLFuzzCheck.h"
#include "wintab/WintabFormat.h"

#include <cstring>
#include <vector>

using namespace wintab;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> block = [] {
        std::vector<uint8_t> b(kBlockSize);
        for (size_t i = kQueuesOffset; i < kBlockSize; ++i)
            b[i] = uint8_t(i * 31);
        return b;
    }();
    // Entries: a pattern, filled once, that must survive every run; slots, then the 16 queue
    // headers: the input.
    for (uint32_t n = 0; n < kSlotCount; ++n)
        std::memset(block.data() + kQueuesOffset + n * kQueueSize, 0, kQueueHeaderSize);
    std::memset(block.data(), 0, kSlotsSize);
    const size_t slotBytes = size < kSlotsSize ? size : kSlotsSize;
    std::memcpy(block.data(), data, slotBytes);
    size_t at = slotBytes;
    for (uint32_t n = 0; n < kSlotCount && at < size; ++n) {
        uint8_t* header = block.data() + kQueuesOffset + n * kQueueSize;
        const size_t take = size - at < kQueueHeaderSize ? size - at : kQueueHeaderSize;
        std::memcpy(header, data + at, take);
        at += take;
    }

    repairSharedBlock(block.data());

    WintabSharedBlock b(block.data());
    for (uint32_t n = 1; n <= kSlotCount; ++n) {
        const ContextSlot s = b.slot(n);
        TL_FUZZ_CHECK(s.handle() == 0 || s.handle() == n);
        for (size_t i = 0; s.handle() == 0 && i < kSlotSize; ++i)
            TL_FUZZ_CHECK(s.bytes()[i] == 0);
        TL_FUZZ_CHECK(loadU32(s.bytes() + kSlotReserved) == 0);
        const PacketQueue q = b.queue(n);
        TL_FUZZ_CHECK(q.writeCount() - q.readPos() <= kQueueCapacity);
        for (size_t i = kQueueEntries; i < kQueueSize; i += 997)
            TL_FUZZ_CHECK(q.bytes()[i] == uint8_t((q.bytes() + i - block.data()) * 31));
    }
    TL_FUZZ_CHECK(repairSharedBlock(block.data()) == 0);
    return 0;
}
