// Cost of the work an express key, a pen entering and the preset selector cause: a key action
// dispatched to the injector, and the questions asked of the X server and /proc. The X benchmarks
// play the window manager on $DISPLAY (run them under "Xvfb -noreset", which does not reset between
// the benchmarks' connections) and are skipped without a display.
#include "core/TLActionExecutor.h"
#include "core/TLAppTracking.h"
#include "core/TLKeyNames.h"
#include "platform/linux/TLProcProcessInfo.h"
#include "platform/linux/TLX11DeskProbe.h"
#include "platform/linux/TLX11WindowSystem.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

class NullInjector : public ITLEventInvoker {
public:
    bool initialize() override { return true; }
    bool sendEvent(const TLEventPtr& event) override { return event != nullptr; }
    bool keyCode(const std::string& name, int32_t& code) override { return tlKeyCodeForName(name, code); }
};

void BM_KeyActionPressRelease(benchmark::State& state) {
    TLActionHost host;
    host.injector = std::make_shared<NullInjector>();
    TLActionServices services;
    services.sleep = nullptr; // the pauses themselves are not the subject
    TLActionExecutor executor(host, services);
    TLDeviceConfig config;
    config.tablet.hardKeys[1] = TLAction(TLActionKey, QStringLiteral("Ctrl+C;Ctrl+V"), 0);
    config.tablet.hardKeys[2] = TLAction(TLActionKey, QStringLiteral("Shift"), 0);
    for (auto _ : state) {
        executor.onKeyPacket(TLKeyDataPacket(1, true, 0), config);
        executor.onKeyPacket(TLKeyDataPacket(1, false, 0), config);
        executor.onKeyPacket(TLKeyDataPacket(2, true, 0), config);
        executor.onKeyPacket(TLKeyDataPacket(2, false, 0), config);
    }
}
BENCHMARK(BM_KeyActionPressRelease);

// A display with an active client window owned by this process, or a skip.
struct Desk {
    TLX11DeskProbe probe;
    std::shared_ptr<TLX11WindowSystem> windows = std::make_shared<TLX11WindowSystem>();
    bool ready = false;
    Desk() {
        if (!probe.isOpen() || !windows->isConnected())
            return;
        std::vector<uint32_t> list;
        for (int i = 0; i < 20; ++i)
            list.push_back(probe.createClientWindow(static_cast<int32_t>(::getpid()), 10 * i, 10 * i));
        probe.setClientList(list);
        probe.setActiveWindow(list.back());
        probe.movePointer(200, 200);
        ready = true;
    }
};

void BM_ForegroundApplication(benchmark::State& state) {
    Desk desk;
    if (!desk.ready) {
        state.SkipWithError("no X display");
        return;
    }
    TLAppTracker tracker(desk.windows, std::make_shared<TLProcProcessInfo>());
    TLForegroundApp app;
    for (auto _ : state)
        benchmark::DoNotOptimize(tracker.foregroundApplication(app));
}
BENCHMARK(BM_ForegroundApplication);

void BM_DigitizerExceptionCached(benchmark::State& state) {
    Desk desk;
    if (!desk.ready) {
        state.SkipWithError("no X display");
        return;
    }
    TLAppTracker tracker(desk.windows, std::make_shared<TLProcProcessInfo>());
    tracker.digitizerExceptionApplies();
    for (auto _ : state)
        benchmark::DoNotOptimize(tracker.digitizerExceptionApplies());
}
BENCHMARK(BM_DigitizerExceptionCached);

void BM_RunningApplications(benchmark::State& state) {
    Desk desk;
    if (!desk.ready) {
        state.SkipWithError("no X display");
        return;
    }
    TLAppTracker tracker(desk.windows, std::make_shared<TLProcProcessInfo>());
    for (auto _ : state)
        benchmark::DoNotOptimize(tracker.runningApplications());
}
BENCHMARK(BM_RunningApplications)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
