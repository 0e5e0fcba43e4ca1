// The library's pipe reader on arbitrary byte streams split into arbitrary reads. The first byte
// picks the read sizes; the rest is the stream. Every complete 32-byte record must come out whole
// and in order, whatever the split, and a record must read back as it was stored.

#include "fuzz/TLFuzzCheck.h"
#include "wintab/WintabFormat.h"

#include <cstring>
#include <vector>

using namespace wintab;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t seed = data[0];
    const uint8_t* stream = data + 1;
    const size_t length = size - 1;

    PipeRecordAssembler assembler;
    size_t records = 0;
    size_t at = 0;
    size_t step = 0;
    while (at < length) {
        // Read sizes cycle through 1..(seed % 97 + 1) so short, exact and long reads all occur.
        const size_t want = 1 + (step++ * 7 + seed) % (size_t(seed % 97) + 1);
        const size_t take = want < length - at ? want : length - at;
        const std::vector<uint8_t> chunk(stream + at, stream + at + take); // exact bytes: overreads show
        at += take;
        assembler.feed(chunk.data(), chunk.size(), [&](const uint8_t* record) {
            TL_FUZZ_CHECK(std::memcmp(record, stream + records * kPipeMessageSize, kPipeMessageSize) == 0);
            const PipeMessage m = PipeMessage::load(record);
            uint8_t back[kPipeMessageSize];
            m.store(back);
            TL_FUZZ_CHECK(std::memcmp(back, record, kPipeMessageSize) == 0);
            ++records;
        });
    }
    TL_FUZZ_CHECK(records == length / kPipeMessageSize);
    TL_FUZZ_CHECK(assembler.pending() == length % kPipeMessageSize);
    return 0;
}
