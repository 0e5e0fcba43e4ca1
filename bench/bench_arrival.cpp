// From a tablet's arrival to the first report the manager reads: an emulated tablet (tlemulator, a
// separate process that sends a hover report every 2 ms) arrives in a private device directory, the
// real hot-plug listener sees it, and the manager takes it into use. Measured per arrival (manual
// time; the counter after_modes_ms is the time from the tablet's last mode command to the first
// report, negative when the report came before the emulator had said so):
// "takeover" is the driver as it is, where the manager takes over the tablet the
// listener opened; "reopen" is a listener that hands nothing over, so the device is opened, switched
// and closed by the listener and then opened and switched again by the manager.
#include "core/TLApplicationManager.h"
#include "core/TLUsbListener.h"
#include "platform/linux/TLLinuxDeviceWatcher.h"
#include "platform/linux/TLLinuxHidService.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A listener that keeps the tablet it opened to itself.
class NoHandover : public ITLUsbListener {
public:
    explicit NoHandover(ITLUsbListenerPtr inner) : m_inner(std::move(inner)) {}
    bool start(TLUsbCallback callback, void* user) override {
        return m_inner->start(std::move(callback), user);
    }
    void stop() override { m_inner->stop(); }

private:
    ITLUsbListenerPtr m_inner;
};

void BM_ArrivalToFirstReport(benchmark::State& state) {
    const bool takeover = state.range(0) != 0;
    QTemporaryDir dir, scripts;
    const QString script = scripts.filePath("hover.txt");
    {
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < 2500; ++i)
            f.write("hover 25400 15875\nwait 2\n");
    }
    TLHidServiceOptions options;
    options.userDeviceDirectory = dir.path().toStdString();
    options.includeHidraw = false;
    const std::shared_ptr<ITLHidService> hid = tlCreateHidService(options);

    double afterModes = 0; // milliseconds from the last mode command to the first report, summed
    for (auto _ : state) {
        TLApplicationManagerServices s;
        s.hid = hid;
        s.searchTablets = [] { return QList<TLTabletContext>(); };
        s.makeListener = [&]() -> ITLUsbListenerPtr {
            auto real = std::make_shared<TLUsbListener>(hid, tlLinuxDeviceWatcherFactory(options));
            if (takeover)
                return real;
            return std::make_shared<NoHandover>(real);
        };
        TLApplicationManager manager(s);
        manager.initialize();
        manager.startWorker();

        QProcess emulator;
        emulator.setProgram(QStringLiteral(TL_BENCH_BIN_DIR "/tlemulator"));
        emulator.setArguments({"--model", "GD1060", "--dir", dir.path(), "--script-now", "--script", script});
        emulator.start();
        // Arrival: the emulator says so once its device is there.
        Clock::time_point arrived;
        bool seen = false;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        while (!seen && Clock::now() < deadline) {
            while (emulator.canReadLine()) {
                if (emulator.readLine().startsWith("arrived:")) {
                    arrived = Clock::now();
                    seen = true;
                }
            }
            if (!seen)
                emulator.waitForReadyRead(1);
        }
        // The emulator tells when each mode command reached it (three per open of this model); the
        // last one may be told only after the first report was read.
        const int modeCommands = takeover ? 3 : 6;
        int modes = 0;
        Clock::time_point lastMode = arrived;
        auto readModes = [&] {
            while (emulator.canReadLine()) {
                if (emulator.readLine().startsWith("mode command:")) {
                    ++modes;
                    lastMode = Clock::now();
                }
            }
            emulator.waitForReadyRead(0);
        };
        while (seen && manager.statistics().reportsQueued == 0 && Clock::now() < deadline) {
            readModes();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const Clock::time_point first = Clock::now();
        while (seen && modes < modeCommands && Clock::now() < deadline) {
            readModes();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        afterModes += std::chrono::duration<double, std::milli>(first - lastMode).count();
        if (!seen || manager.statistics().reportsQueued == 0) {
            state.SkipWithError("the emulated tablet did not arrive or send");
            emulator.kill();
            emulator.waitForFinished(5000);
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(first - arrived).count());
        state.counters["after_modes_ms"] = benchmark::Counter(afterModes, benchmark::Counter::kAvgIterations);
        emulator.write("quit\n");
        if (!emulator.waitForFinished(5000)) {
            emulator.kill();
            emulator.waitForFinished(5000);
        }
    }
}
BENCHMARK(BM_ArrivalToFirstReport)
    ->ArgName("takeover")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
