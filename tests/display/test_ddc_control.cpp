// The DDC/CI control and its worker against the emulated monitor, in-process.
#include "TLEmulatedDdcBackend.h"
#include "display/TLDDCControl.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// A clock the backend advances while it waits for replies: no test waits for the slow monitor.
struct FakeClock {
    // Starts at 1000 ms. The backend's sleep moves it forward and each emulated monitor reads it,
    // so replies come without real waiting.
    std::atomic<int64_t> ms{1000};
};

// Owns the monitors, the bus status given to the backend and a count of backend opens. The
// worker's factory reads `monitors` and `buses` when it is called, so a test can change them after
// construction, as the selection test does with `buses`.
struct Rig {
    FakeClock clock;
    std::vector<std::shared_ptr<TLEmulatedMonitor>> monitors;
    TLDdcStatus buses = TLDdcStatus::Ok;
    std::atomic<int> opens{0};
    std::shared_ptr<TLDDCWorker> worker;
    std::shared_ptr<TLDDCControl> control;

    // `gapMs` is passed on to the worker. The worker tests at the end build their own workers
    // without it.
    explicit Rig(int monitorsCount = 1, int gapMs = 5) {
        for (int i = 0; i < monitorsCount; ++i)
            monitors.push_back(std::make_shared<TLEmulatedMonitor>([this] { return clock.ms.load(); }));
        if (!monitors.empty()) {
            TLEmulatedMonitor& m = *monitors[0];
            // Ranges other than 100 everywhere.
            m.setRegister(0x10, 40, 80);
            m.setRegister(0x12, 30, 60);
            m.setRegister(0x14, 6, 11);
            m.setRegister(0x16, 0, 1023);
            m.setRegister(0x18, 500, 1023);
            m.setRegister(0x1A, 700, 1023);
        }
        worker = std::make_shared<TLDDCWorker>(
            [this]() -> std::unique_ptr<ITLDdcBackend> {
                TLEmulatedDdcBackend::Setup setup;
                setup.monitors = monitors;
                setup.buses = buses;
                setup.sleep = [this](int ms) { clock.ms += ms; };
                // Counts each `open` on the backend, so tests can see whether a selection reached
                // the bus or was answered from the cache.
                struct Counting : TLEmulatedDdcBackend {
                    std::atomic<int>* n;
                    Counting(Setup s, std::atomic<int>* c) : TLEmulatedDdcBackend(std::move(s)), n(c) {}
                    TLDdcStatus open(const std::vector<uint8_t>& e) override {
                        ++*n;
                        return TLEmulatedDdcBackend::open(e);
                    }
                };
                // `opens` belongs to the `Rig`, which also holds the worker that owns this
                // backend.
                return std::make_unique<Counting>(std::move(setup), &opens);
            },
            gapMs);
        control = std::make_shared<TLDDCControl>(worker);
    }
    TLEmulatedMonitor& monitor() { return *monitors[0]; }
    // Selects the first monitor by its own EDID.
    bool select() { return control->selectMonitor(monitor().edid()); }
};

} // namespace

// An EDID is 128 bytes whose bytes sum to 0 modulo 256 and which starts with 00 FF. The product
// code is taken from the model name and stored low byte first at bytes 10 and 11.
TEST(EmulatedMonitor, EdidIsValidAndNamesTheModel) {
    const std::vector<uint8_t> edid = TLEmulatedMonitor::makeEdid("TLV1560", 7);
    ASSERT_EQ(edid.size(), 128u);
    uint8_t sum = 0;
    for (uint8_t b : edid)
        sum = uint8_t(sum + b);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(edid[0], 0x00);
    EXPECT_EQ(edid[1], 0xFF);
    EXPECT_EQ(edid[10], 0x60); // product code 0x1560, little-endian
    EXPECT_EQ(edid[11], 0x15);
    // The second argument is a serial number, so two serials give two different EDIDs.
    EXPECT_NE(edid, TLEmulatedMonitor::makeEdid("TLV1560", 8));
}

// Each read reports a minimum of 0 together with the monitor's current value and maximum. A
// colour-preset register value of 6 reads as `K7500`. Reading writes nothing.
TEST(DDCControl, ReadsRangesOtherThanHundred) {
    Rig rig;
    ASSERT_TRUE(rig.select());
    int min = -1, cur = -1, max = -1;
    ASSERT_TRUE(rig.control->getBrightness(min, cur, max));
    EXPECT_EQ(std::vector<int>({min, cur, max}), std::vector<int>({0, 40, 80}));
    ASSERT_TRUE(rig.control->getContrast(min, cur, max));
    EXPECT_EQ(std::vector<int>({min, cur, max}), std::vector<int>({0, 30, 60}));
    std::vector<int> r, g, b;
    ASSERT_TRUE(rig.control->getRgbGain(r, g, b));
    EXPECT_EQ(r, std::vector<int>({0, 0, 1023}));
    EXPECT_EQ(g, std::vector<int>({0, 500, 1023}));
    EXPECT_EQ(b, std::vector<int>({0, 700, 1023}));
    EXPECT_EQ(rig.control->colorTemperature(), TLColourPreset::K7500);
    EXPECT_TRUE(rig.monitor().writes().empty());
}

// A gain that cannot be read makes the whole read fail, whichever channel it is.
TEST(DDCControl, RgbGainFailsWhenAnyChannelFails) {
    for (uint8_t missing : {0x16, 0x18, 0x1A}) {
        Rig rig;
        // A maximum of 0 makes the channel unreadable. Even then, the vector for red holds three
        // entries.
        rig.monitor().setRegister(missing, 0, 0);
        ASSERT_TRUE(rig.select());
        std::vector<int> r, g, b;
        EXPECT_FALSE(rig.control->getRgbGain(r, g, b)) << int(missing);
        EXPECT_EQ(r.size(), 3u);
    }
}

// Writes are limited to the maximum the monitor reported, 0 is a value like any other, and each
// write reports its real result.
TEST(DDCControl, WritesAreClampedAndReportTheirResult) {
    Rig rig;
    ASSERT_TRUE(rig.select());
    struct Case {
        const char* what;
        std::function<bool()> write;
        uint8_t code;
        int written;
    };
    // Clamping worked through: 500 becomes the maximum of 80, -5 becomes 0, and 5000 becomes 1023.
    // `setRgbGain(0, 77, 0)` writes only green, so a zero passed there leaves that channel alone,
    // unlike `setGain`.
    const Case cases[] = {
        {"brightness above max", [&] { return rig.control->setBrightness(500); }, 0x10, 80},
        {"contrast below 0", [&] { return rig.control->setContrast(-5); }, 0x12, 0},
        {"red gain 0", [&] { return rig.control->setGain(0, 0); }, 0x16, 0},
        {"blue gain above max", [&] { return rig.control->setGain(2, 5000); }, 0x1A, 1023},
        {"green through setRgbGain", [&] { return rig.control->setRgbGain(0, 77, 0); }, 0x18, 77},
        {"preset 6500K", [&] { return rig.control->setColorTemperature(TLColourPreset::K6500); }, 0x14, 5},
        {"preset User", [&] { return rig.control->setColorTemperature(TLColourPreset::User); }, 0x14, 11},
        {"preset 4000K", [&] { return rig.control->setColorTemperature(TLColourPreset::K4000); }, 0x14, 3},
        {"factory colour", [&] { return rig.control->resetFactory(); }, 0x08, 1},
        {"store", [&] { return rig.control->saveSettings(); }, 0xB0, 1},
    };
    for (const Case& c : cases) {
        rig.monitor().clearWrites();
        EXPECT_TRUE(c.write()) << c.what;
        const auto writes = rig.monitor().writes();
        ASSERT_EQ(writes.size(), 1u) << c.what;
        EXPECT_EQ(writes[0].code, c.code) << c.what;
        EXPECT_EQ(writes[0].value, c.written) << c.what;
    }
    rig.monitor().clearWrites();
    // These are refused before anything is written: no channel to change, a preset the control
    // does not know, and channel index 3.
    EXPECT_FALSE(rig.control->setRgbGain(0, 0, 0));
    EXPECT_FALSE(rig.control->setColorTemperature(7));
    EXPECT_FALSE(rig.control->setGain(3, 10));
    EXPECT_TRUE(rig.monitor().writes().empty());

    // A monitor that stops answering: writes fail and say so.
    rig.monitor().setMode(TLEmulatedMonitor::Mode::Silent);
    EXPECT_FALSE(rig.control->setBrightness(10));
    EXPECT_FALSE(rig.control->saveSettings());
}

TEST(DDCControl, PresetValuesMapBothWays) {
    // Pairs of preset code and register value. Register value 8, for example, reads back as code
    // 32.
    const std::pair<int, int> known[] = {{1, 1}, {4, 4}, {8, 5}, {16, 6}, {32, 8}, {240, 11}};
    Rig rig;
    ASSERT_TRUE(rig.select());
    for (const auto& [code, value] : known) {
        rig.monitor().setRegister(0x14, value, 11);
        EXPECT_EQ(rig.control->colorTemperature(), code) << value;
    }
    // Register values that have no pair read as 0. So does a register whose maximum is 0.
    for (int value : {0, 2, 3, 7, 9}) {
        rig.monitor().setRegister(0x14, value, 11);
        EXPECT_EQ(rig.control->colorTemperature(), 0) << value;
    }
    rig.monitor().setRegister(0x14, 0, 0);
    EXPECT_EQ(rig.control->colorTemperature(), 0);
}

// Why a monitor cannot be reached, and nothing is written to one that was not selected.
TEST(DDCControl, SelectionReportsWhyItFailed) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> setup;
        TLDdcStatus expected;
    };
    const Case cases[] = {
        {"no buses", [](Rig& r) { r.buses = TLDdcStatus::NoBuses; }, TLDdcStatus::NoBuses},
        {"no permission", [](Rig& r) { r.buses = TLDdcStatus::NoPermission; }, TLDdcStatus::NoPermission},
        {"other EDID", [](Rig& r) { r.monitor().setEdid(TLEmulatedMonitor::makeEdid("TLV2400")); },
         TLDdcStatus::NoDisplay},
        {"silent", [](Rig& r) { r.monitor().setMode(TLEmulatedMonitor::Mode::Silent); },
         TLDdcStatus::NoReply},
    };
    for (const Case& c : cases) {
        Rig rig;
        // The EDID is taken before `setup` runs, so in the "other EDID" case selection still looks
        // for the original one.
        const std::vector<uint8_t> edid = rig.monitor().edid();
        c.setup(rig);
        // After a failed selection, every read, write and post fails, capabilities are 0 and
        // nothing reaches the monitor.
        EXPECT_FALSE(rig.control->selectMonitor(edid)) << c.what;
        EXPECT_EQ(rig.control->status(), c.expected) << c.what;
        int a, b, m;
        EXPECT_FALSE(rig.control->getBrightness(a, b, m)) << c.what;
        EXPECT_FALSE(rig.control->setBrightness(10)) << c.what;
        EXPECT_FALSE(rig.control->post(0x10, 10)) << c.what;
        EXPECT_EQ(rig.control->capabilities(0), 0u) << c.what;
        EXPECT_TRUE(rig.monitor().writes().empty()) << c.what;
    }
    // Two monitors with one EDID (a cloned EDID): neither is chosen.
    Rig twins(2);
    twins.monitors[1]->setEdid(twins.monitor().edid());
    EXPECT_FALSE(twins.select());
    EXPECT_EQ(twins.control->status(), TLDdcStatus::AmbiguousDisplay);
    // Distinct serial numbers tell them apart.
    twins.worker->monitorsChanged();
    twins.monitors[1]->setEdid(TLEmulatedMonitor::makeEdid("TLV1560", 2));
    EXPECT_TRUE(twins.select());
}

// A failed selection is remembered until the monitor list changes.
TEST(DDCControl, FailureIsCachedUntilTheMonitorsChange) {
    Rig rig;
    rig.monitor().setMode(TLEmulatedMonitor::Mode::Silent);
    EXPECT_FALSE(rig.select());
    EXPECT_FALSE(rig.select());
    // The second failed selection did not open the backend again.
    EXPECT_EQ(rig.opens.load(), 1);
    rig.monitor().setMode(TLEmulatedMonitor::Mode::Normal);
    // Even with the monitor answering again, the remembered failure still holds until
    // `monitorsChanged`.
    EXPECT_FALSE(rig.select());
    rig.worker->monitorsChanged();
    EXPECT_TRUE(rig.select());
    EXPECT_EQ(rig.opens.load(), 2);
}

// The monitor is closed when the last control lets go of it, and opened again for the next one.
TEST(DDCControl, LastControlClosesTheMonitor) {
    Rig rig;
    ASSERT_TRUE(rig.select());
    {
        TLDDCControl second(rig.worker);
        ASSERT_TRUE(second.selectMonitor(rig.monitor().edid()));
    }
    int min, cur, max;
    // Destroying the second control did not close the monitor, because the first still holds it.
    // Opens stays at 1, so the second selection shared the open.
    EXPECT_TRUE(rig.control->getBrightness(min, cur, max)) << "still held by the first control";
    // Replacing the only remaining control lets go of the monitor. The new control has selected
    // nothing, so its read fails.
    rig.control = std::make_shared<TLDDCControl>(rig.worker);
    EXPECT_FALSE(rig.control->getBrightness(min, cur, max));
    EXPECT_EQ(rig.opens.load(), 1);
    ASSERT_TRUE(rig.select());
    EXPECT_EQ(rig.opens.load(), 2);
    EXPECT_TRUE(rig.control->getBrightness(min, cur, max));
}

// The capability flags come from what the monitor answers; the log line is kept.
TEST(DDCControl, CapabilitiesComeFromTheReads) {
    Rig rig;
    // With contrast unreadable, the flags are exactly brightness and colour temperature, and the
    // failed read prints a line containing "monitor err:".
    rig.monitor().setRegister(0x12, 0, 0);
    ASSERT_TRUE(rig.select());
    testing::internal::CaptureStdout();
    const uint32_t caps = rig.control->capabilities(0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(caps, uint32_t(TLDdcCapBrightness | TLDdcCapColourTemperature));
    EXPECT_NE(out.find("monitor err:"), std::string::npos);
}

// A slow monitor answers in the end, and the calling thread keeps running its events meanwhile.
TEST(DDCWorker, SlowMonitorLeavesTheEventLoopRunning) {
    // This monitor gets no fake clock, so its slow replies take real time. Selecting and then
    // reading take at least two slow replies, which the elapsed time checks.
    auto monitor = std::make_shared<TLEmulatedMonitor>();
    monitor->setMode(TLEmulatedMonitor::Mode::Slow);
    auto worker = std::make_shared<TLDDCWorker>([monitor]() -> std::unique_ptr<ITLDdcBackend> {
        TLEmulatedDdcBackend::Setup setup;
        setup.monitors = {monitor};
        return std::make_unique<TLEmulatedDdcBackend>(std::move(setup));
    });
    TLDDCControl control(worker);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(control.selectMonitor(monitor->edid()));
    int min, cur, max;
    ASSERT_TRUE(control.getBrightness(min, cur, max));
    // 75 is the emulated monitor's own brightness here, since no register is set.
    EXPECT_EQ(cur, 75);
    EXPECT_GE(elapsed.elapsed(), 2 * TLEmulatedMonitor::kSlowReplyMs);
    // A 10 ms timer has to tick at least five times, which it can only do if the thread handles
    // events while it waits for the worker.
    EXPECT_GE(ticks, 5); // the timer ran while the thread waited
}

// Queued writes of one code coalesce, keep at least the gap between them, and the last value
// always arrives.
TEST(DDCWorker, QueuedWritesCoalesceAndKeepTheirDistance) {
    auto monitor = std::make_shared<TLEmulatedMonitor>();
    auto worker = std::make_shared<TLDDCWorker>([monitor]() -> std::unique_ptr<ITLDdcBackend> {
        TLEmulatedDdcBackend::Setup setup;
        setup.monitors = {monitor};
        return std::make_unique<TLEmulatedDdcBackend>(std::move(setup));
    });
    TLDDCControl control(worker);
    ASSERT_TRUE(control.selectMonitor(monitor->edid()));
    int min, cur, max;
    ASSERT_TRUE(control.getBrightness(min, cur, max));
    QElapsedTimer elapsed;
    elapsed.start();
    // Values 0 to 119 are posted every 5 ms for a second. Every write must stay at or below 100,
    // so values above the maximum are clamped.
    for (int v = 0; elapsed.elapsed() < 1000; v = (v + 1) % 120) {
        control.post(0x10, v);
        QThread::msleep(5);
    }
    control.post(0x10, 33);
    // `flush` waits for the queued writes. It returns true once the last value, 33, has been
    // written.
    EXPECT_TRUE(control.flush());
    const auto writes = monitor->writesOf(0x10);
    ASSERT_GE(writes.size(), 2u);
    EXPECT_LE(writes.size(), 6u);
    EXPECT_EQ(writes.back().value, 33);
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_LE(writes[i].value, 100);
        if (i > 0) {
            // Writes of one code are at least 300 ms apart. Over about a second that allows only a
            // few, which the upper bound of 6 checks.
            EXPECT_GE(writes[i].timeMs - writes[i - 1].timeMs, 300);
        }
    }
    EXPECT_EQ(monitor->reg(0x10).current, 33);
}
