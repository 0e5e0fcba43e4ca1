// Packet retrieval through libpenlink.so.1's exports over the real shared block: the cost an
// application pays per WT_PACKET burst. The benchmark plays the driver too, refilling the queue
// between timed calls.
#include "penlink/wintab.h"
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab/SharedBlockAccess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// The library and the "driver" share a block of their own: a display number no server has.
struct Session {
    std::string suffix;
    std::unique_ptr<wintab::SharedBlockAccess> driver;

    Session() {
        const std::string display = ":" + std::to_string(30000 + ::getpid() % 10000);
        ::setenv("DISPLAY", display.c_str(), 1);
        suffix = TLLinuxWintabPlatform::displaySuffix(display.c_str());
        WTInfoA(WTI_INTERFACE, 0, nullptr);
        driver = std::make_unique<wintab::SharedBlockAccess>(std::make_shared<TLLinuxWintabPlatform>(suffix));
        driver->openMutex();
        driver->openBlock();
    }
    ~Session() {
        driver.reset();
        const TLLinuxWintabPlatform p(suffix);
        ::unlink(p.objectPath(wintab::kBlockBaseName).c_str());
        ::unlink(p.objectPath(wintab::kMutexBaseName).c_str());
    }
    // Queues n samples for the context, as the driver does.
    void fill(HCTX ctx, int n) {
        const uint32_t slot = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ctx));
        driver->lock(1000);
        wintab::PacketQueue q = driver->block().queue(slot);
        for (int i = 0; i < n; ++i) {
            wintab::SampleEntry e;
            e.statusWord = 0xA1;
            e.x = 1000 + i;
            e.y = 2000 + i;
            e.pressure = 4000;
            e.azimuth = 1686;
            e.altitude = 157;
            q.append(e);
        }
        driver->unlock();
    }
};

Session& session() {
    static Session s;
    return s;
}

HCTX openContext(WTPKT pktData) {
    session();
    LOGCONTEXTA lc;
    WTInfoA(WTI_DEFCONTEXT, 0, &lc);
    lc.lcPktData = pktData;
    return WTOpenA(0x1000, &lc, 1);
}

using Clock = std::chrono::steady_clock;

// Layouts of 12 (x, y, pressure), 28 (the default context) and 76 bytes (every field).
void BM_PacketsGet32(benchmark::State& state) {
    const WTPKT pktData = static_cast<WTPKT>(state.range(0));
    const HCTX ctx = openContext(pktData);
    if (!ctx) {
        state.SkipWithError("WTOpenA failed");
        return;
    }
    alignas(8) uint8_t buffer[32 * 76];
    for (auto _ : state) {
        session().fill(ctx, 32);
        const auto start = Clock::now();
        const int n = WTPacketsGet(ctx, 32, buffer);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (n != 32) {
            state.SkipWithError("fewer than 32 packets");
            break;
        }
        benchmark::DoNotOptimize(buffer);
    }
    WTClose(ctx);
}
BENCHMARK(BM_PacketsGet32)
    ->Arg(PK_X | PK_Y | PK_NORMAL_PRESSURE)
    ->Arg(PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION)
    ->Arg(0x3FFF)
    ->UseManualTime();

// The same 32 samples taken one WTPacket call at a time, as a client answering each WT_PACKET.
void BM_Packet32Single(benchmark::State& state) {
    const HCTX ctx = openContext(PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE | PK_ORIENTATION);
    if (!ctx) {
        state.SkipWithError("WTOpenA failed");
        return;
    }
    alignas(8) uint8_t packet[76];
    UINT serial = 0;
    for (auto _ : state) {
        session().fill(ctx, 32);
        const auto start = Clock::now();
        for (int i = 0; i < 32; ++i)
            benchmark::DoNotOptimize(WTPacket(ctx, serial++, packet));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    WTClose(ctx);
}
BENCHMARK(BM_Packet32Single)->UseManualTime();

} // namespace
BENCHMARK_MAIN();
