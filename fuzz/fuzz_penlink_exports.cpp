// The Wintab library's functions over a block image the fuzzer writes: contexts are opened on a
// clean block, then slots and queues are overwritten with fuzzer bytes (as a misbehaving or dying
// peer could leave them) and the functions are called with fuzzer arguments. Nothing may be read
// or written outside the block and the caller's buffers, no message may be posted under the lock
// or outside the Wintab range, and packet counts stay within what was asked.

#include "fuzz/TLPenlinkFuzz.h"
#include "penlink/TLPacketBuilder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    TLPenlinkFuzzRig rig;
    TLPenlink& lib = *rig.lib;

    // A few contexts of the caller's choosing.
    const int opens = in.ConsumeIntegralInRange(1, 4);
    for (int i = 0; i < opens; ++i) {
        LOGCONTEXTA lc;
        const std::vector<uint8_t> raw = in.ConsumeBytes<uint8_t>(sizeof lc);
        std::memset(&lc, 0, sizeof lc);
        std::memcpy(&lc, raw.data(), raw.size());
        lib.openA(in.ConsumeIntegralInRange<uint64_t>(2, 64) * 2, &lc, in.ConsumeBool());
    }

    // The block as someone else left it: chunks of fuzzer bytes at fuzzer-chosen places.
    const int writes = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < writes; ++i) {
        const size_t at = in.ConsumeIntegralInRange<size_t>(0, TLBlock::kBlockSize - 1);
        const std::vector<uint8_t> chunk =
            in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 512));
        const size_t n = std::min(chunk.size(), TLBlock::kBlockSize - at);
        std::memcpy(rig.block->bytes.data() + at, chunk.data(), n);
    }

    while (in.remaining_bytes() > 0) {
        const uint64_t ctx = in.ConsumeIntegralInRange<uint64_t>(0, 18);
        switch (in.ConsumeIntegralInRange(0, 13)) {
        case 0:
        case 1: {
            const int n = in.ConsumeIntegralInRange(-2, 80);
            std::vector<uint8_t> buf(size_t(std::max(n, 0)) * TLPacketBuilder::kMaxPacketSize);
            const bool peek = in.ConsumeBool();
            const int got = lib.packetsGet(ctx, n, buf.empty() ? nullptr : buf.data(), peek);
            TL_FUZZ_CHECK(got >= 0 && got <= std::max(n, 0));
            break;
        }
        case 2: {
            std::vector<uint8_t> one(TLPacketBuilder::kMaxPacketSize);
            lib.packet(ctx, in.ConsumeIntegral<uint32_t>(), in.ConsumeBool() ? one.data() : nullptr);
            break;
        }
        case 3: {
            const uint32_t begin = in.ConsumeIntegral<uint32_t>(), end = in.ConsumeIntegral<uint32_t>();
            const int n = in.ConsumeIntegralInRange(-1, 80);
            std::vector<uint8_t> buf(size_t(std::max(n, 0)) * TLPacketBuilder::kMaxPacketSize);
            int count = -1;
            const int got =
                lib.dataGet(ctx, begin, end, n, buf.empty() ? nullptr : buf.data(), &count, in.ConsumeBool());
            TL_FUZZ_CHECK(got >= 0 && got <= std::max(n, 0));
            break;
        }
        case 4:
            lib.enable(ctx, in.ConsumeBool());
            break;
        case 5:
            lib.overlap(ctx, in.ConsumeBool());
            break;
        case 6:
            lib.config(ctx, in.ConsumeIntegral<uint64_t>());
            break;
        case 7: {
            LOGCONTEXTA a;
            LOGCONTEXTW w;
            lib.getA(ctx, &a);
            lib.getW(ctx, &w);
            break;
        }
        case 8: {
            LOGCONTEXTW w;
            const std::vector<uint8_t> raw = in.ConsumeBytes<uint8_t>(sizeof w);
            std::memset(&w, 0, sizeof w);
            std::memcpy(&w, raw.data(), raw.size());
            lib.setW(ctx, &w);
            break;
        }
        case 9: {
            uint32_t oldest = 0, next = 0;
            if (lib.queuePacketsEx(ctx, &oldest, &next))
                TL_FUZZ_CHECK(next - oldest <= TLBlock::kQueueEntries);
            break;
        }
        case 10:
            lib.close(ctx);
            break;
        case 11: {
            std::vector<uint8_t> out(4096);
            const uint32_t n =
                lib.info(in.ConsumeIntegral<uint16_t>(), in.ConsumeIntegralInRange<uint32_t>(0, 40),
                         in.ConsumeBool() ? out.data() : nullptr, in.ConsumeBool());
            TL_FUZZ_CHECK(n <= 4096);
            break;
        }
        case 12: {
            LOGCONTEXTA lc;
            const std::vector<uint8_t> raw = in.ConsumeBytes<uint8_t>(sizeof lc);
            std::memset(&lc, 0, sizeof lc);
            std::memcpy(&lc, raw.data(), raw.size());
            lib.openA(in.ConsumeIntegral<uint64_t>(), &lc, in.ConsumeBool());
            break;
        }
        case 13: {
            const std::vector<uint8_t> record = in.ConsumeBytes<uint8_t>(32);
            lib.onPipeRecord(record.data(), record.size());
            break;
        }
        }
    }
    lib.shutdown();
    return 0;
}
