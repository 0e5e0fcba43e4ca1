// Cost of classifying and decoding one tablet report on the worker thread.
#include "core/TLReportDecoder.h"

#include <benchmark/benchmark.h>

namespace {

// The byte at 3 is incremented every iteration, wrapping after 255, so successive calls do not see
// identical input.
void BM_DecodePenReport(benchmark::State& state) {
    TLTabletContext tablet;
    tablet.coordBytes = 3;
    const TLDeviceConfig config;
    std::vector<uint8_t> report{9, 0x41, 0xA1, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x00, 0xF6, 0x05};
    for (auto _ : state) {
        report[3]++;
        benchmark::DoNotOptimize(classifyReport(report, &tablet, config));
    }
}
BENCHMARK(BM_DecodePenReport);

// A report decoded against a tablet with 8 keys and 2 dial keys; the same report is used every
// iteration.
void BM_DecodeKeyReport(benchmark::State& state) {
    TLTabletContext tablet;
    tablet.keyCount = 8;
    tablet.dialKeyCount = 2;
    const TLDeviceConfig config;
    const std::vector<uint8_t> report{9, 0x42, 1, 1, 0x40, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(classifyReport(report, &tablet, config));
}
BENCHMARK(BM_DecodeKeyReport);

} // namespace

BENCHMARK_MAIN();
