// The per-report path of the worker: decoding with the pen adjustments, pen processing and the hand
// to the injector, for the mapping kinds and monitor counts; the hand-off from a reader thread to the
// processed event at tablet rate; and sendEvent with the session gate.
#include "core/ITLPenSink.h"
#include "core/TLApplicationManager.h"
#include "core/TLEventInvoker.h"
#include "core/TLPenProcessor.h"
#include "core/TLReportDecoder.h"
#include "platform/linux/TLLogindSessions.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Accepts every event and only passes the event pointer to DoNotOptimize, so the timed path ends
// at the hand-off to the injector. keyCode answers false for every key name.
class NullInjector : public ITLEventInvoker {
public:
    bool initialize() override { return true; }
    bool sendEvent(const TLEventPtr& event) override {
        benchmark::DoNotOptimize(event.get());
        return true;
    }
    bool keyCode(const std::string&, int32_t&) override { return false; }
};

// Lays count monitors side by side, each 1920x1080 physical and 1280x720 system, numbered from 1.
// Every entry carries the whole desktop: with count 2 the second screen has physicalRect
// (1920,0,1920,1080) and physicalDesktop 3840x1080.
QList<TLScreenInfo> screens(int count) {
    QList<TLScreenInfo> list;
    for (int i = 0; i < count; ++i) {
        TLScreenInfo s;
        s.index = i + 1;
        s.physicalRect = QRect(1920 * i, 0, 1920, 1080);
        s.systemRect = QRect(1280 * i, 0, 1280, 720);
        s.physicalDesktop = QRect(0, 0, 1920 * count, 1080);
        s.systemDesktop = QRect(0, 0, 1280 * count, 720);
        list.append(s);
    }
    return list;
}

// The values go to the benchmark as arguments, so Absolute, Relative and PenDisplay must stay 0, 1
// and 2 to match the Args lists below.
enum Kind { Absolute, Relative, PenDisplay };

// One report through decoding, pen processing and the injector. Arguments: kind, monitors.
void BM_ReportToEvent(benchmark::State& state) {
    const Kind kind = Kind(state.range(0));
    const QList<TLScreenInfo> list = screens(int(state.range(1)));
    TLTabletContext tablet;
    tablet.coordBytes = 3;
    tablet.maxX = 50800;
    tablet.maxY = 31750;
    TLDeviceConfig config;
    // The mapping targets the last monitor; the desktop size can come from the first entry because
    // every entry carries the same desktop.
    config.mapping.desktopSize = list.first().physicalDesktop.size();
    config.mapping.monitorRect = list.last().physicalRect;
    config.mapping.screenRect = QRect(QPoint(0, 0), list.last().physicalRect.size());
    config.mapping.workRect = QRect(0, 0, 100, 100);
    config.pen.curve.start = QPointF(0.1, 0);
    config.pen.curve.control = QPointF(0.5, 0.3);
    config.pen.deviceMode = TLDeviceModeInk;
    if (kind == Relative)
        config.pen.relative = true;
    // Pen-display reports also exercise rotation and calibration factors that differ from 1, so
    // the mapping math is not a no-op.
    if (kind == PenDisplay) {
        tablet.productId = 1005;
        tablet.isDisplay = true;
        config.mapping.rotation = 90;
        config.mapping.kx = 1.05;
        config.mapping.kcx = 1.1;
        config.mapping.ky = 0.95;
        config.mapping.kcy = 0.9;
    }
    std::atomic<bool> eraser{false};
    std::atomic<int32_t> buttons{0};
    TLPenProcessor processor({}, &eraser, &buttons);
    NullInjector injector;
    // The same pressure curve and pen switches that the worker applies while decoding, passed to
    // classifyReport below.
    const TLPenAdjustment adjust = [](TLPenSample& s, const TLTabletContext& t, const TLDeviceConfig& c) {
        s.pressure = tlCurvePressure(s.pressure, c);
        tlApplyPenSwitches(s, t, c);
    };
    // Only the bytes at 3 and 4 change between iterations; the rest of the report stays fixed.
    std::vector<uint8_t> report{9, 0x41, 0xA1, 0x00, 0x10, 0x00, 0x00, 0x20, 0x00, 0x10, 0x00, 0xF6, 0x05};
    uint32_t x = 0;
    for (auto _ : state) {
        // x steps by 97 and wraps below 50000, so each report differs from the last: x = 300 puts
        // 0x2C at byte 3 and 0x01 at byte 4.
        x = (x + 97) % 50000;
        report[3] = uint8_t(x);
        report[4] = uint8_t(x >> 8);
        // The cast below is unchecked, so this report must decode to a pen packet.
        const TLDataPacketPtr packet = classifyReport(report, &tablet, config, adjust);
        TLPenEventData data;
        // An event is built and handed to the injector only when process reports that the sample
        // produced one.
        if (processor.process(static_cast<const TLPenDataPacket&>(*packet), tablet, config, list, data))
            injector.sendEvent(std::make_shared<TLPenEvent>(data));
    }
}
// Each kind is measured with 1, 2 or 8 monitors to show how the monitor count affects the cost.
BENCHMARK(BM_ReportToEvent)
    ->ArgNames({"kind", "monitors"})
    ->Args({Absolute, 1})
    ->Args({Absolute, 2})
    ->Args({Absolute, 8})
    ->Args({Relative, 1})
    ->Args({Relative, 8})
    ->Args({PenDisplay, 1})
    ->Args({PenDisplay, 2})
    ->Args({PenDisplay, 8});

// A tablet whose reports the benchmark hands in from a thread of its own, like a reader thread.
class FeedTablet : public ITLTablet {
public:
    // Fills the context that the decoder reads, with the same coordinate width and maxima as
    // BM_ReportToEvent; opening always succeeds.
    bool open(const std::string& path) override {
        m_context.devicePath = QString::fromStdString(path);
        m_context.coordBytes = 3;
        m_context.maxX = 50800;
        m_context.maxY = 31750;
        return true;
    }
    void close() override {}
    // The mutex makes a callback swap wait for any delivery already running on the reader thread.
    bool setDataCallback(TLTabletDataCallback callback) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = std::move(callback);
        return true;
    }
    void clearDataCallback() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = nullptr;
    }
    const TLTabletContext& context() const override { return m_context; }
    // Runs the callback on the caller's thread while holding the mutex, so clearDataCallback
    // cannot return while a report is still being handed in.
    void deliver(std::vector<uint8_t>& report) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_callback)
            m_callback(report);
    }

private:
    TLTabletContext m_context;
    std::mutex m_mutex;
    TLTabletDataCallback m_callback;
};

// Records when each event reaches the injector; arrival i is later matched with send time i, so
// the latencies assume events keep report order.
class TimingInjector : public NullInjector {
public:
    std::vector<std::chrono::steady_clock::time_point> arrived;
    bool sendEvent(const TLEventPtr&) override {
        arrived.push_back(std::chrono::steady_clock::now());
        return true;
    }
};

// Reader thread -> raw queue -> worker -> processed event handed to the injector, at 2000 reports per
// second for 10 seconds. Counters: median and 99th percentile of the hand-off in microseconds, and
// the reports that never became an event.
void BM_HandOffLatency(benchmark::State& state) {
    // 2000 reports per second for 10 seconds gives 20000 reports.
    const int rate = 2000;
    const int seconds = 10;
    const int total = rate * seconds;
    for (auto _ : state) {
        auto tablet = std::make_shared<FeedTablet>();
        auto injector = std::make_shared<TimingInjector>();
        // Reserving up front keeps push_back from reallocating inside the measured hand-off.
        injector->arrived.reserve(size_t(total));
        TLApplicationManagerServices services;
        // One tablet is found, and makeTablet returns the same FeedTablet, so the reader thread
        // below can call deliver on the instance the manager uses.
        services.searchTablets = [] {
            TLTabletContext c;
            c.devicePath = QStringLiteral("bench");
            return QList<TLTabletContext>{c};
        };
        services.makeTablet = [tablet] { return tablet; };
        services.makeListener = [] { return ITLUsbListenerPtr(); };
        services.makeInjector = [injector] { return injector; };
        TLApplicationManager manager(services);
        manager.initialize();
        TLDeviceConfig config;
        config.mapping.desktopSize = QSize(1920, 1080);
        config.mapping.monitorRect = QRect(0, 0, 1920, 1080);
        config.mapping.screenRect = QRect(0, 0, 1920, 1080);
        config.mapping.workRect = QRect(0, 0, 100, 100);
        // The configuration is set before the worker starts, so the first report is already mapped
        // with it.
        manager.setConfiguration(config);
        manager.startWorker();

        // Sized in advance so the reader thread writes by index and never reallocates.
        std::vector<std::chrono::steady_clock::time_point> sent(static_cast<size_t>(total));
        std::thread reader([&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < total; ++i) {
                // Absolute deadlines keep the rate from drifting with per-report overhead: report
                // 3 is due 3 * 1000000 / 2000 = 1500 microseconds after start.
                std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t(i) * 1000000 / rate));
                std::vector<uint8_t> report{9,    0x41, 0xA1, uint8_t(i), uint8_t(i >> 8),
                                            0x00, 0x00, 0x20, 0x00,       0x10,
                                            0x00, 0x00, 0x00};
                // Taken just before the hand-in, so the latency covers the queue, the worker and
                // the injector.
                sent[size_t(i)] = std::chrono::steady_clock::now();
                tablet->deliver(report);
            }
        });
        reader.join();
        // Waits at most 200 * 10 ms = 2 s for the worker to send everything still queued.
        for (int i = 0; i < 200 && manager.statistics().penEventsSent < uint64_t(total); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const TLApplicationManager::Statistics stats = manager.statistics();
        std::vector<double> us;
        // Pairs only as many samples as both lists hold.
        for (size_t i = 0; i < injector->arrived.size() && i < sent.size(); ++i)
            us.push_back(std::chrono::duration<double, std::micro>(injector->arrived[i] - sent[i]).count());
        // After sorting, the median is element size/2 and p99 is element size*99/100: with 20000
        // samples, elements 10000 and 19800; -1 marks a run without events.
        std::sort(us.begin(), us.end());
        state.counters["median_us"] = us.empty() ? -1 : us[us.size() / 2];
        state.counters["p99_us"] = us.empty() ? -1 : us[us.size() * 99 / 100];
        state.counters["max_us"] = us.empty() ? -1 : us.back();
        state.counters["events"] = double(injector->arrived.size());
        state.counters["dropped"] = double(total) - double(injector->arrived.size());
        // Reports the manager itself dropped, next to the overall shortfall counted as dropped.
        state.counters["queue_drops"] = double(stats.reportsDropped);
    }
}
// A single iteration, since one run already takes about 10 s of real time.
BENCHMARK(BM_HandOffLatency)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// publish succeeds for any non-null event and does nothing else.
class NullPenSink : public ITLPenSink {
public:
    bool initialize() override { return true; }
    bool publish(const TLEventPtr& e) override { return e != nullptr; }
};

// The logind service as it is, or one that cannot tell changes (the gate computed for every event).
class UncachedSessions : public ITLSessionService {
public:
    // Both queries are delegated to a wrapped TLLogindSessions, which the invoker only reaches
    // through this wrapper type.
    bool sessions(std::vector<TLSessionInfo>& out) override { return m_real.sessions(out); }
    bool ownSession(TLSessionInfo& out) override { return m_real.ownSession(out); }

private:
    TLLogindSessions m_real;
};

// Argument 1 hands the invoker a TLLogindSessions directly, 0 the wrapper; with no HID service and
// a null sink, the loop measures the gate and the dispatch, sending the same event every
// iteration.
void BM_SendEventWithSessionGate(benchmark::State& state) {
    TLEventInvokerServices services;
    if (state.range(0))
        services.sessions = std::make_shared<TLLogindSessions>();
    else
        services.sessions = std::make_shared<UncachedSessions>();
    services.makePenSink = [] { return std::make_shared<NullPenSink>(); };
    services.hid = nullptr;
    TLEventInvoker invoker(services);
    invoker.initialize();
    const TLEventPtr event = std::make_shared<TLPenEvent>();
    for (auto _ : state)
        benchmark::DoNotOptimize(invoker.sendEvent(event));
}
BENCHMARK(BM_SendEventWithSessionGate)->ArgName("cached")->Arg(1)->Arg(0);

} // namespace

int main(int argc, char** argv) {
    // Creates the Qt application object before any benchmark runs and keeps it alive until main
    // returns.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
