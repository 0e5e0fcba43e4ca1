// The application manager with fake tablets, listener, injector and action runner: which tablet is
// read, hot-plug, input gating, the raw queue's bound and drop policy, letting go of held input,
// shutdown order, and an idle worker that does not wake up.

#include "core/TLApplicationManager.h"
#include "tests/support/TLWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Everything the fakes see, in order, from any thread.
struct Log {
    std::mutex mutex;
    std::vector<std::string> lines;
    void add(const std::string& s) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(s);
    }
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    bool contains(const std::string& s) {
        std::lock_guard<std::mutex> lock(mutex);
        return std::find(lines.begin(), lines.end(), s) != lines.end();
    }
};

class FakeTablet : public ITLTablet {
public:
    FakeTablet(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    bool open(const std::string& path) override {
        m_context.devicePath = QString::fromStdString(path);
        m_context.model = QStringLiteral("M");
        m_context.maxX = 1000;
        m_context.maxY = 1000;
        m_context.keyCount = 4;
        m_context.coordBytes = 2;
        m_open = !refuse && path.find("broken") == std::string::npos;
        m_log->add((m_open ? "open " : "open failed ") + path);
        return m_open;
    }
    void close() override {
        if (m_open)
            m_log->add("close " + m_context.devicePath.toStdString());
        m_open = false;
    }
    bool setDataCallback(TLTabletDataCallback callback) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_callback = std::move(callback);
        }
        // The reader thread's report that comes the moment the callback is in place.
        if (!firstReport.empty())
            deliver(std::exchange(firstReport, {}));
        return true;
    }
    void clearDataCallback() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = nullptr;
    }
    const TLTabletContext& context() const override { return m_context; }

    // What the reader thread does with a report.
    bool deliver(std::vector<uint8_t> report) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_callback)
            return false;
        m_callback(report);
        return true;
    }
    bool isOpen() const { return m_open; }

    bool refuse = false;              // open fails
    std::vector<uint8_t> firstReport; // delivered from within setDataCallback

private:
    std::shared_ptr<Log> m_log;
    TLTabletContext m_context;
    std::mutex m_mutex;
    TLTabletDataCallback m_callback;
    bool m_open = false;
};

class FakeListener : public ITLUsbListener {
public:
    explicit FakeListener(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    bool start(TLUsbCallback, void*) override {
        m_log->add("listener start");
        return true;
    }
    void stop() override { m_log->add("listener stop"); }
    ITLTabletPtr takeOpenedTablet(const QString& path) override {
        if (!opened || opened->context().devicePath != path)
            return nullptr;
        return std::move(opened);
    }

    ITLTabletPtr opened; // what the listener opened for the arrival at hand

private:
    std::shared_ptr<Log> m_log;
};

class FakeInjector : public ITLEventInvoker {
public:
    explicit FakeInjector(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    ~FakeInjector() override { m_log->add("injector gone"); }
    bool initialize() override { return true; }
    bool sendEvent(const TLEventPtr& event) override {
        if (auto pen = std::dynamic_pointer_cast<TLPenEvent>(event))
            m_log->add("pen " + std::to_string(pen->x) + "," + std::to_string(pen->y) + " " +
                       std::to_string(pen->status));
        return true;
    }
    bool keyCode(const std::string&, int32_t&) override { return false; }

private:
    std::shared_ptr<Log> m_log;
};

class FakeRunner : public ITLActionRunner {
public:
    explicit FakeRunner(std::shared_ptr<Log> log) : m_log(std::move(log)) {}
    bool onKeyPacket(const TLKeyDataPacket& p, const TLDeviceConfig&) override {
        m_log->add("key " + std::to_string(p.key) + (p.pressed ? " down" : " up") + " group " +
                   std::to_string(p.group));
        return true;
    }
    bool onPenButton(int32_t id, bool pressed, const TLDeviceConfig&) override {
        m_log->add("button " + std::to_string(id) + (pressed ? " down" : " up"));
        return true;
    }
    bool onDialPacket(const TLDialDataPacket& p, const TLDeviceConfig&) override {
        m_log->add("dial " + std::to_string(p.dial) + " " + std::to_string(p.direction));
        return true;
    }
    bool onTouchPacket(const TLTouchDataPacket& p, const TLDeviceConfig&) override {
        m_log->add("touch " + std::to_string(p.gesture));
        return true;
    }
    void releaseAll() override { m_log->add("release all"); }
    bool digitizerExceptionApplies() override { return false; }

private:
    std::shared_ptr<Log> m_log;
};

std::vector<uint8_t> penReport(uint8_t status, uint16_t x, uint16_t y, uint16_t pressure = 0) {
    return {9,
            0x41,
            status,
            uint8_t(x),
            uint8_t(x >> 8),
            uint8_t(y),
            uint8_t(y >> 8),
            uint8_t(pressure),
            uint8_t(pressure >> 8),
            0,
            0,
            0,
            0};
}
std::vector<uint8_t> keyReport(uint8_t kind, bool pressed, uint8_t mask) {
    return {9, 0x42, kind, uint8_t(pressed ? 1 : 0), mask, 0, 0, 0, 0, 0, 0, 0, 0};
}
std::vector<uint8_t> touchReport(uint8_t bits) {
    return {9, 0x43, 1, bits, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

TLDeviceConfig mappedConfig(quint32 enable) {
    TLDeviceConfig c;
    c.tablet.enableFlags = enable;
    c.mapping.desktopSize = QSize(1000, 1000);
    c.mapping.monitorRect = QRect(0, 0, 1000, 1000);
    c.mapping.screenRect = QRect(0, 0, 1000, 1000);
    c.mapping.workRect = QRect(0, 0, 100, 100);
    return c;
}

struct Rig {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    QStringList present{QStringLiteral("A"), QStringLiteral("B")};
    std::vector<std::shared_ptr<FakeTablet>> made;
    std::shared_ptr<FakeListener> listener;
    bool refuseOpens = false; // tablets made from now on do not open
    std::unique_ptr<TLApplicationManager> manager;

    Rig() {
        TLApplicationManagerServices s;
        s.searchTablets = [this] {
            QList<TLTabletContext> list;
            for (const QString& p : present) {
                TLTabletContext c;
                c.devicePath = p;
                list.append(c);
            }
            return list;
        };
        s.makeTablet = [this] {
            made.push_back(std::make_shared<FakeTablet>(log));
            made.back()->refuse = refuseOpens;
            return made.back();
        };
        s.makeListener = [this] {
            listener = std::make_shared<FakeListener>(log);
            return listener;
        };
        s.makeInjector = [this] { return std::make_shared<FakeInjector>(log); };
        s.makeActionRunner = [this](const TLActionHost&) { return std::make_shared<FakeRunner>(log); };
        s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        manager = std::make_unique<TLApplicationManager>(std::move(s));
        manager->setConfiguration(mappedConfig(TLEnableHardKeys | TLEnableDials));
    }

    std::shared_ptr<FakeTablet> tablet(const std::string& path) {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if ((*it)->context().devicePath.toStdString() == path)
                return *it;
        return nullptr;
    }

    // Waits until the worker has taken everything queued.
    void drain() {
        for (int i = 0; i < 2000; ++i) {
            const auto s = manager->statistics();
            if (s.reportsDecoded + s.reportsStale + s.reportsDropped >= s.reportsQueued) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST(ApplicationManager, OnlyTheFirstTabletIsReadUntilAnotherIsSelected) {
    Rig rig;
    ASSERT_TRUE(rig.manager->initialize());
    rig.manager->startWorker();
    ASSERT_EQ(rig.manager->tabletCount(), 2);
    EXPECT_EQ(rig.manager->currentTablet(), rig.tablet("A"));
    rig.log->take();

    EXPECT_TRUE(rig.tablet("A")->deliver(keyReport(1, true, 1)));
    EXPECT_FALSE(rig.tablet("B")->deliver(keyReport(1, true, 2)));
    rig.drain();
    EXPECT_EQ(rig.log->take(), std::vector<std::string>{"key 1 down group 0"});

    EXPECT_FALSE(rig.manager->selectTablet(2));
    EXPECT_TRUE(rig.manager->selectTablet(0));
    EXPECT_TRUE(rig.manager->selectTablet(1));
    EXPECT_EQ(rig.manager->currentTablet(), rig.tablet("B"));
    EXPECT_EQ(rig.manager->tabletContexts().first().devicePath, QStringLiteral("B"));
    EXPECT_FALSE(rig.tablet("A")->deliver(keyReport(1, false, 1)));
    EXPECT_TRUE(rig.tablet("B")->deliver(keyReport(1, true, 2)));
    rig.drain();
    // Switching away let go of whatever the old tablet held.
    EXPECT_EQ(rig.log->take(), (std::vector<std::string>{"release all", "key 2 down group 0"}));
}

TEST(ApplicationManager, ReportsQueuedByATabletThatIsNoLongerActiveAreNotDecoded) {
    Rig rig;
    rig.manager->initialize();
    // The worker is not running yet: the reports wait in the queue.
    for (int i = 0; i < 3; ++i)
        rig.tablet("A")->deliver(keyReport(1, true, 1));
    rig.manager->selectTablet(1);
    rig.tablet("B")->deliver(keyReport(1, true, 4));
    rig.log->take();
    rig.manager->startWorker();
    rig.drain();
    EXPECT_EQ(rig.log->take(), (std::vector<std::string>{"release all", "key 3 down group 0"}));
    EXPECT_EQ(rig.manager->statistics().reportsStale, 3u);
}

TEST(ApplicationManager, HotplugArrivalRemovalAndReArrival) {
    Rig rig;
    rig.present.clear();
    rig.manager->initialize();
    rig.manager->startWorker();
    QSignalSpy spy(rig.manager.get(), &TLApplicationManager::usbHotplug);
    TLTabletContext a;
    a.devicePath = QStringLiteral("A");

    // Removing a device that is not in the list still says so.
    rig.manager->onUsbHotplug(a, false, nullptr);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toBool(), false);

    rig.manager->onUsbHotplug(a, true, nullptr);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toBool(), true);
    const auto first = rig.tablet("A");
    EXPECT_EQ(rig.manager->currentTablet(), first);

    // The same path again: the new object replaces the old one, which is closed, not left reading.
    rig.manager->onUsbHotplug(a, true, nullptr);
    EXPECT_EQ(rig.manager->tabletCount(), 1);
    const auto second = rig.tablet("A");
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isOpen());
    EXPECT_FALSE(first->deliver(keyReport(1, true, 1)));
    EXPECT_TRUE(second->deliver(keyReport(1, true, 1)));

    // A device that does not open is not listed and not announced.
    TLTabletContext broken;
    broken.devicePath = QStringLiteral("broken");
    spy.clear();
    rig.manager->onUsbHotplug(broken, true, nullptr);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(rig.manager->tabletCount(), 1);

    // A re-arrival whose new object does not open keeps the working old one.
    rig.refuseOpens = true;
    rig.manager->onUsbHotplug(a, true, nullptr);
    rig.refuseOpens = false;
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(rig.manager->tabletCount(), 1);
    EXPECT_EQ(rig.manager->currentTablet(), second);
    EXPECT_TRUE(second->isOpen());

    // Removal matches the path without letter case.
    TLTabletContext lower;
    lower.devicePath = QStringLiteral("a");
    rig.manager->onUsbHotplug(lower, false, nullptr);
    EXPECT_EQ(rig.manager->tabletCount(), 0);
    EXPECT_FALSE(second->isOpen());
    rig.drain();
    EXPECT_TRUE(rig.log->contains("release all"));
}

TEST(ApplicationManager, InputGatesAndTheDiagnoseQueue) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->setDiagnoseEnabled(true);
    rig.manager->startWorker();
    rig.log->take();
    const auto a = rig.tablet("A");
    a->deliver(touchReport(0x04));         // touch strip disabled: no packet at all
    a->deliver(keyReport(2, true, 1));     // soft key, its group disabled: dropped
    a->deliver(keyReport(1, true, 2));     // hard key: runs
    a->deliver(keyReport(3, true, 3));     // dial 2 turning
    a->deliver(penReport(0xA0, 500, 500)); // pen
    rig.drain();
    EXPECT_EQ(rig.log->take(),
              (std::vector<std::string>{"key 2 down group 0", "dial 2 1", "pen 16383,16383 160"}));
    std::vector<int> types;
    while (TLDataPacketPtr p = rig.manager->takeDiagnosePacket())
        types.push_back(p->type);
    EXPECT_EQ(types, (std::vector<int>{TLDataPacket::Key, TLDataPacket::Dial, TLDataPacket::Pen}));

    rig.manager->setConfiguration(mappedConfig(TLEnableTouch | TLEnableSoftKeys));
    a->deliver(touchReport(0x04));
    a->deliver(keyReport(2, true, 1));
    a->deliver(keyReport(1, true, 2));
    rig.drain();
    EXPECT_EQ(rig.log->take(), (std::vector<std::string>{"touch 3", "key 1 down group 1"}));
}

TEST(ApplicationManager, FullQueueGivesUpHoverReportsFirst) {
    Rig rig;
    rig.manager->initialize();
    const auto a = rig.tablet("A");
    // The worker is not running: fill the queue to its bound with hover reports, then send a key, a
    // pen status change and more hover.
    a->deliver(penReport(0xA0, 1, 1));
    for (int i = 0; i < TLApplicationManager::RawQueueLimit; ++i)
        a->deliver(penReport(0xA0, 2, 2));
    EXPECT_EQ(rig.manager->statistics().reportsDropped, 0u);
    a->deliver(keyReport(1, true, 1));
    a->deliver(penReport(0xA1, 3, 3));
    a->deliver(keyReport(1, false, 1));
    a->deliver(penReport(0xC0, 4, 4));
    EXPECT_EQ(rig.manager->statistics().reportsDropped, 4u);
    rig.log->take();
    rig.manager->startWorker();
    rig.drain();
    const std::vector<std::string> lines = rig.log->take();
    // Every key and status change went through; the first hover (a status change from out of
    // range) too.
    std::vector<std::string> kept;
    for (const std::string& l : lines)
        if (l != "pen 65,65 160")
            kept.push_back(l);
    EXPECT_EQ(lines.size(), size_t(TLApplicationManager::RawQueueLimit + 1));
    EXPECT_EQ(kept, (std::vector<std::string>{"pen 32,32 160", "key 1 down group 0", "pen 98,98 161",
                                              "key 1 up group 0", "pen 131,131 192"}));
}

// A stroke fills the queue with tip-down moves while the worker is stalled: keys, dials and status
// changes still get through (moves give way), and only the hard limit turns reports away.
TEST(ApplicationManager, FullQueueLosesOnlyMovesUpToItsHardLimit) {
    {
        Rig rig;
        rig.manager->initialize();
        const auto a = rig.tablet("A");
        a->deliver(penReport(0xA1, 1, 1));
        for (int i = 0; i < TLApplicationManager::RawQueueLimit; ++i)
            a->deliver(penReport(0xA1, 2, 2));
        a->deliver(keyReport(1, true, 1));
        a->deliver(keyReport(1, false, 1));
        a->deliver(keyReport(3, true, 1)); // dial 1 turning
        a->deliver(penReport(0xA0, 3, 3));
        a->deliver(penReport(0xA0, 4, 4)); // a move: may go
        rig.log->take();
        rig.manager->startWorker();
        ASSERT_TRUE(tlEventually([&] { return rig.log->contains("pen 131,131 160"); }));
        std::vector<std::string> kept;
        for (const std::string& l : rig.log->take())
            if (l != "pen 65,65 161")
                kept.push_back(l);
        EXPECT_EQ(kept, (std::vector<std::string>{"pen 32,32 161", "key 1 down group 0", "key 1 up group 0",
                                                  "dial 1 1", "pen 98,98 160", "pen 131,131 160"}));
    }
    {
        Rig rig;
        rig.manager->initialize();
        const auto a = rig.tablet("A");
        const int extra = 10;
        for (int i = 0; i < TLApplicationManager::RawQueueHardLimit + extra; ++i)
            a->deliver(keyReport(1, i % 2 == 0, 1));
        const auto stats = rig.manager->statistics();
        EXPECT_EQ(stats.reportsQueued, uint64_t(TLApplicationManager::RawQueueHardLimit));
        EXPECT_EQ(stats.reportsDropped, uint64_t(extra));
    }
}

// Another tablet becomes active and its reader delivers a report at once: the order to let go of
// what the old tablet held runs before that report, not after it.
TEST(ApplicationManager, ReleaseForTheOldTabletComesBeforeTheNewTabletsFirstReport) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->startWorker();
    rig.log->take();
    rig.tablet("B")->firstReport = keyReport(1, true, 2);
    ASSERT_TRUE(rig.manager->selectTablet(1));
    ASSERT_TRUE(tlEventually([&] { return rig.log->contains("key 2 down group 0"); }));
    EXPECT_EQ(rig.log->take(), (std::vector<std::string>{"release all", "key 2 down group 0"}));
}

// The tablet the hot-plug listener opened for an arrival is the one used: the device is opened once.
TEST(ApplicationManager, ArrivalTakesOverTheListenersOpenTablet) {
    Rig rig;
    rig.present.clear();
    rig.manager->initialize();
    rig.manager->startWorker();
    auto opened = std::make_shared<FakeTablet>(rig.log);
    ASSERT_TRUE(opened->open("C"));
    rig.listener->opened = opened;
    rig.log->take();
    TLTabletContext c;
    c.devicePath = QStringLiteral("C");
    rig.manager->onUsbHotplug(c, true, nullptr);
    EXPECT_EQ(rig.manager->currentTablet(), opened);
    EXPECT_TRUE(rig.made.empty());
    EXPECT_TRUE(opened->deliver(keyReport(1, true, 1)));
    ASSERT_TRUE(tlEventually([&] { return rig.log->contains("key 1 down group 0"); }));
}

TEST(ApplicationManager, ShutdownOrderAndThePenLiftedWhenItsTabletLeaves) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->startWorker();
    rig.tablet("A")->deliver(penReport(0xA1, 500, 500, 100));
    rig.drain();
    rig.log->take();
    rig.manager.reset();
    EXPECT_EQ(rig.log->take(), (std::vector<std::string>{"listener stop", "close A", "close B", "release all",
                                                         "pen 16383,16383 192", "injector gone"}));
}

TEST(ApplicationManager, IdleWorkerDoesNotWakeUp) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->startWorker();
    rig.tablet("A")->deliver(keyReport(1, true, 1));
    rig.drain();
    const uint64_t before = rig.manager->statistics().workerWakeups;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(rig.manager->statistics().workerWakeups, before);
    // And a report is still taken at once.
    rig.tablet("A")->deliver(keyReport(1, false, 1));
    rig.drain();
    EXPECT_TRUE(rig.log->contains("key 1 up group 0"));
}

TEST(ApplicationManager, PenSignalsAreCoalescedToTheLatestValue) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->setDiagnoseEnabled(true);
    QSignalSpy pen(rig.manager.get(), &TLApplicationManager::penDataChanged);
    QSignalSpy diagnose(rig.manager.get(), &TLApplicationManager::diagnoseDataChanged);
    for (int i = 1; i <= 200; ++i)
        rig.tablet("A")->deliver(penReport(0xA1, uint16_t(i), 7, 100));
    rig.manager->startWorker();
    rig.drain();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GE(pen.count(), 1);
    EXPECT_LE(pen.count(), 2);
    EXPECT_EQ(pen.last().at(0).toInt(), 200);
    EXPECT_EQ(pen.last().at(1).toInt(), 7);
    EXPECT_LE(diagnose.count(), 2);
    int packets = 0;
    while (rig.manager->takeDiagnosePacket())
        ++packets;
    EXPECT_EQ(packets, 200);
}

// The diagnose queue holds at most DiagnoseQueueLimit packets (counting what gave way), hands them
// all out in one call with the reports they came from, starts empty whenever the mode goes on or
// off, and stays on while any consumer still wants it.
TEST(ApplicationManager, DiagnoseQueueIsBoundedDrainedAtOnceAndEmptiedOnEverySwitch) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->startWorker();
    const auto a = rig.tablet("A");
    const int limit = TLApplicationManager::DiagnoseQueueLimit;
    auto deliver = [&](int count) {
        for (int i = 1; i <= count; ++i)
            a->deliver(penReport(0xA1, uint16_t(i), 7, 100));
        rig.drain();
    };

    deliver(5); // diagnose off: nothing kept
    rig.manager->setDiagnoseEnabled(true);
    EXPECT_TRUE(rig.manager->takeDiagnoseEntries().empty());
    deliver(limit + 10);
    uint64_t dropped = 0;
    std::vector<TLDiagnoseEntry> entries = rig.manager->takeDiagnoseEntries(&dropped);
    ASSERT_EQ(entries.size(), size_t(limit));
    EXPECT_EQ(dropped, 10u);
    EXPECT_EQ(entries.front().report, penReport(0xA1, 11, 7, 100)); // the 10 oldest gave way
    EXPECT_EQ(entries.back().report, penReport(0xA1, uint16_t(limit + 10), 7, 100));
    EXPECT_EQ(entries.back().packet->type, TLDataPacket::Pen);
    EXPECT_LE(entries.front().timeMs, entries.back().timeMs);
    EXPECT_TRUE(rig.manager->takeDiagnoseEntries().empty());

    // Two consumers: the mode stays on until both have let go; a fresh start sees no old packets.
    rig.manager->setDiagnoseEnabled(true);
    deliver(3);
    rig.manager->setDiagnoseEnabled(false);
    EXPECT_TRUE(rig.manager->diagnoseEnabled());
    EXPECT_EQ(rig.manager->takeDiagnoseEntries().size(), 3u);
    deliver(3);
    rig.manager->setDiagnoseEnabled(false);
    EXPECT_FALSE(rig.manager->diagnoseEnabled());
    rig.manager->setDiagnoseEnabled(false); // one too many does not go below zero
    rig.manager->setDiagnoseEnabled(true);
    EXPECT_TRUE(rig.manager->takeDiagnoseEntries().empty());
    EXPECT_EQ(rig.manager->diagnoseDropped(), 0u);
    deliver(2);
    EXPECT_EQ(rig.manager->takeDiagnoseEntries().size(), 2u);
}

} // namespace

namespace {

TEST(ApplicationManager, CalibrationModeMapsTheWholeTabletOntoTheWholeMonitor) {
    Rig rig;
    rig.manager->initialize();
    rig.manager->startWorker();
    TLDeviceConfig partial = mappedConfig(0);
    partial.mapping.workRect = QRect(25, 25, 50, 50);
    partial.mapping.screenRect = QRect(100, 100, 400, 400);
    rig.manager->setConfiguration(partial);
    auto pen = [&](uint16_t x, uint16_t y) {
        rig.log->take();
        rig.tablet("A")->deliver(penReport(0xA0, x, y));
        rig.drain();
        return rig.log->take();
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(pen(100, 100), Lines{}); // outside the work area
    EXPECT_EQ(pen(500, 500), Lines{"pen 9830,9830 160"});

    rig.manager->setCalibrationMode(true);
    EXPECT_TRUE(rig.manager->calibrationMode());
    EXPECT_EQ(pen(100, 100), Lines{"pen 3276,3276 160"});
    // A configuration given meanwhile (the page resetting the factors) keeps the whole mapping...
    partial.mapping.kx = 1.0;
    rig.manager->setConfiguration(partial);
    EXPECT_EQ(pen(500, 500), Lines{"pen 16383,16383 160"});
    // ...and is the one in force afterwards: outside its work area the pen leaves range once, where
    // the system last saw it, and then sends nothing.
    rig.manager->setCalibrationMode(false);
    EXPECT_EQ(pen(100, 100), Lines{"pen 16383,16383 192"});
    EXPECT_EQ(pen(100, 100), Lines{});
    EXPECT_EQ(pen(500, 500), Lines{"pen 9830,9830 160"});
}

} // namespace
