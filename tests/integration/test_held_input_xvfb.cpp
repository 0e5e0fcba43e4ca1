// Nothing stays held at the X server: the whole driver (emulated tablet, manager, injector, action
// executor) writes to the virtual input device service, which injects into a private Xvfb through
// XTest, and a real X client looks at the pointer's buttons and the keys it receives.

#include "app/TLDriverSetup.h"
#include "core/TLApplicationManager.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

namespace {

// Integration tests that check no pointer button or key stays held at the X server once the full
// driver path has run. The fixture starts a private Xvfb, an X probe on it, the tlvinputd service
// injecting through XTest with a record file, and an emulated GD1060 tablet in a private device
// directory. startDriver then builds the driver setup and manager against that directory and
// display. GatedRunner wraps the manager's action runner so that one test can freeze the worker
// mid-press while reports pile up. Tests judge progress by the probe's button mask, its key log
// and the number of lines in the record file.
const QString ServicePath = QStringLiteral(TL_TEST_BIN_DIR "/tlvinputd");

// Each newline-terminated line counts as one recorded report. A file that is missing or not yet
// readable counts as 0, so polling simply continues.
int recordCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count('\n');
}

// Holds the worker inside the first key press it runs until the test opens the gate.
class GatedRunner : public ITLActionRunner {
public:
    explicit GatedRunner(std::shared_ptr<ITLActionRunner> inner) : m_inner(std::move(inner)) {}
    // The inner runner acts first, so the press is already injected while the worker waits. Only
    // the first press stalls, because m_stalled never resets. The 60-second bound frees the worker
    // even if open() is never called.
    bool onKeyPacket(const TLKeyDataPacket& packet, const TLDeviceConfig& config) override {
        const bool result = m_inner->onKeyPacket(packet, config);
        std::unique_lock<std::mutex> lock(m_mutex);
        if (packet.pressed && !m_stalled) {
            // m_stalled is set under the lock before notifying, so waitStalled's predicate cannot
            // miss it.
            m_stalled = true;
            m_cv.notify_all();
            m_cv.wait_for(lock, std::chrono::seconds(60), [this] { return m_open; });
        }
        return result;
    }
    bool onPenButton(int32_t id, bool pressed, const TLDeviceConfig& config) override {
        return m_inner->onPenButton(id, pressed, config);
    }
    bool onDialPacket(const TLDialDataPacket& packet, const TLDeviceConfig& config) override {
        return m_inner->onDialPacket(packet, config);
    }
    bool onTouchPacket(const TLTouchDataPacket& packet, const TLDeviceConfig& config) override {
        return m_inner->onTouchPacket(packet, config);
    }
    void releaseAll() override { m_inner->releaseAll(); }
    bool digitizerExceptionApplies() override { return m_inner->digitizerExceptionApplies(); }

    // Returns false if no key press reached the runner within 15 seconds.
    bool waitStalled() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(15), [this] { return m_stalled; });
    }
    // m_open is set under the lock, so the worker's wait predicate sees it whether it is already
    // waiting or not.
    void open() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cv.notify_all();
    }

private:
    std::shared_ptr<ITLActionRunner> m_inner;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stalled = false;
    bool m_open = false;
};

class HeldInputXvfb : public ::testing::Test {
protected:
    // Steps run in order: the probe and the service both need the Xvfb display name. The emulator
    // is started only after the service has printed its "tlvinputd: serving" line.
    void SetUp() override {
        if (!TLXvfb::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.lastError();
        m_probe = std::make_unique<TLXTestProbe>(m_xvfb.displayName());
        ASSERT_TRUE(m_probe->isOpen());
        ASSERT_TRUE(m_runtime.isValid() && m_devices.isValid());
        m_record = m_runtime.filePath("record.txt");
        m_service.setProgram(ServicePath);
        m_service.setArguments({"--dir", m_devices.path(), "--backend", "xtest", "--display",
                                QString::fromStdString(m_xvfb.displayName()), "--record", m_record});
        m_service.start();
        ASSERT_TRUE(m_service.waitForStarted(10000) && m_service.waitForReadyRead(10000));
        ASSERT_TRUE(m_service.readAllStandardOutput().startsWith("tlvinputd: serving"));
        ASSERT_TRUE(m_emulator.start({"--model", "GD1060", "--dir", m_devices.path()}))
            << m_emulator.lastError().toStdString();
    }
    // The manager goes before the setup it was built from, and both go before the service is
    // terminated. The emulator and Xvfb end later, through member destruction.
    void TearDown() override {
        m_manager.reset();
        m_setup.reset();
        m_service.terminate();
        m_service.waitForFinished(10000);
    }

    // adjust may replace entries in the services before the manager is built, for example to wrap
    // the action runner factory. The assertion requires the emulated tablet to be the only one
    // found.
    void startDriver(const std::function<void(TLApplicationManagerServices&)>& adjust = {}) {
        TLDriverOptions options;
        options.hidDeviceDirectory = m_devices.path().toStdString();
        options.includeHidraw = false;
        options.displayName = m_xvfb.displayName();
        m_setup = std::make_unique<TLDriverSetup>(options);
        TLApplicationManagerServices services = m_setup->managerServices();
        if (adjust)
            adjust(services);
        m_manager = std::make_unique<TLApplicationManager>(services);
        m_manager->initialize();
        m_manager->startWorker();
        ASSERT_EQ(m_manager->tabletCount(), 1);
    }

    // The whole tablet (or the given share of its width) onto a 1000 x 1000 desktop, system pen on.
    static TLDeviceConfig config(int areaWidthPercent = 100) {
        TLDeviceConfig c;
        c.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
        c.tablet.enableFlags = TLEnableHardKeys | TLEnableDials;
        c.mapping.desktopSize = QSize(1000, 1000);
        c.mapping.monitorRect = QRect(0, 0, 1000, 1000);
        c.mapping.screenRect = QRect(0, 0, 1000, 1000);
        // The width is a percentage of the tablet. config(50) gives QRect(0, 0, 50, 100), the left
        // half.
        c.mapping.workRect = QRect(0, 0, areaWidthPercent, 100);
        return c;
    }

    unsigned int buttons() {
        int x = 0, y = 0;
        unsigned int b = 0;
        m_probe->pointer(x, y, b);
        return b;
    }
    // Only the bits in mask are compared. With mask Button1 and expected 0, the call waits until
    // button 1 is up, whatever the other buttons do.
    bool eventuallyButtons(unsigned int mask, unsigned int expected) {
        return tlEventually([&] { return (buttons() & mask) == expected; });
    }
    // Waits until the service has recorded at least n reports.
    bool recorded(int n) {
        return tlEventually([&] { return recordCount(m_record) >= n; });
    }

    TLXvfb m_xvfb;
    std::unique_ptr<TLXTestProbe> m_probe;
    QTemporaryDir m_runtime;
    QTemporaryDir m_devices;
    QString m_record;
    QProcess m_service;
    TLEmulatorProcess m_emulator;
    std::unique_ptr<TLDriverSetup> m_setup;
    std::unique_ptr<TLApplicationManager> m_manager;
};

TEST_F(HeldInputXvfb, AStrokeThatLeavesAPartialWorkAreaAndLiftsOutsideLeavesButton1Up) {
    startDriver();
    m_manager->setConfiguration(config(50));
    m_emulator.command("down 12700 15875 4000"); // a quarter across: inside the left half
    ASSERT_TRUE(eventuallyButtons(TLXTestProbe::Button1, TLXTestProbe::Button1));
    m_emulator.command("move 24000 15875 4000");
    m_emulator.command("move 38100 15875 4000"); // outside
    m_emulator.command("up 38100 15875");
    m_emulator.command("out");
    // Hovering into the area again is the mark that everything before it has been injected.
    m_emulator.command("hover 100 100");
    // The final button check runs only after the record holds at least three reports, so a 0
    // reading is not taken before injection has happened.
    ASSERT_TRUE(recorded(3));
    EXPECT_TRUE(eventuallyButtons(TLXTestProbe::Button1, 0));
}

TEST_F(HeldInputXvfb, LeftHeldByThePenButtonStaysHeldThroughAKeyBoundToRightAndADialStep) {
    startDriver();
    TLDeviceConfig c = config();
    c.pen.buttons[1] = TLAction(TLActionMouse, QString(), TLMouseLeftClick);
    c.tablet.hardKeys[1] = TLAction(TLActionMouse, QString(), TLMouseRightClick);
    TLDialSetting dial;
    dial.pairs.append({TLAction(TLActionMouse, QString(), TLMouseWheelUp),
                       TLAction(TLActionMouse, QString(), TLMouseWheelDown)});
    c.tablet.dials[1] = dial;
    m_manager->setConfiguration(c);
    // Masking with both buttons means each check also proves the other button is in its expected
    // state.
    const unsigned int both = TLXTestProbe::Button1 | TLXTestProbe::Button3;

    m_emulator.command("hover 25400 15875");
    m_emulator.command("button 1 press");
    ASSERT_TRUE(eventuallyButtons(both, TLXTestProbe::Button1));
    m_emulator.command("key 1 press");
    EXPECT_TRUE(eventuallyButtons(both, both));
    m_emulator.command("key 1 release");
    EXPECT_TRUE(eventuallyButtons(both, TLXTestProbe::Button1));
    // The baseline forces the wait below to see a new record containing that byte sequence, the
    // dial step, before button 1 is checked again.
    const int before = recordCount(m_record);
    m_emulator.command("dial 1 cw");
    ASSERT_TRUE(tlEventually([&] {
        QFile f(m_record);
        return f.open(QIODevice::ReadOnly) && recordCount(m_record) > before &&
               f.readAll().contains("09 05 03 01 00 00 01");
    }));
    EXPECT_EQ(buttons() & both, TLXTestProbe::Button1);
    m_emulator.command("button 1 release");
    EXPECT_TRUE(eventuallyButtons(both, 0));
}

// The worker stalls inside a key press while a stroke floods the queue far past its bound: the key's
// release still arrives, so the modifier it holds is let go.
TEST_F(HeldInputXvfb, AFullQueueWithAStalledWorkerLosesNoKeyRelease) {
    // Key watching begins before the driver starts, so the Shift press is captured.
    ASSERT_TRUE(m_probe->watchKeys());
    std::shared_ptr<GatedRunner> gate;
    startDriver([&gate](TLApplicationManagerServices& s) {
        auto real = s.makeActionRunner;
        // The factory stores the runner it builds in gate. The check that follows proves the
        // manager called it during startDriver.
        s.makeActionRunner = [real, &gate](const TLActionHost& host) {
            gate = std::make_shared<GatedRunner>(real(host));
            return gate;
        };
    });
    ASSERT_TRUE(gate);
    TLDeviceConfig c = config();
    c.tablet.hardKeys[1] = TLAction(TLActionKey, QStringLiteral("Shift"), 0);
    m_manager->setConfiguration(c);

    m_emulator.command("down 25400 15875 4000");
    m_emulator.command("key 1 press");
    ASSERT_TRUE(gate->waitStalled());
    // This is 1000 reports more than the manager's raw queue bound, so the queue must overflow
    // while the worker is stalled.
    const int moves = TLApplicationManager::RawQueueLimit + 1000;
    QTemporaryDir scripts;
    const QString script = scripts.filePath("moves.txt");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // At most ten reports at a time: the device drops what its reader's socket cannot hold.
        for (int i = 0; i < moves; ++i) {
            // x cycles from 25400 through 26399, so every move stays inside the whole-tablet work
            // area.
            f.write(QStringLiteral("move %1 15875 4000\n").arg(25400 + i % 1000).toLatin1());
            if (i % 10 == 9)
                f.write("wait 1\n");
        }
    }
    // Baseline for the wait below: every move plus the key release must be counted as queued. The
    // failure message prints the queued and dropped counts.
    const uint64_t queued = m_manager->statistics().reportsQueued;
    m_emulator.command("play " + script);
    m_emulator.command("key 1 release");
    ASSERT_TRUE(tlEventually(
        [&] { return m_manager->statistics().reportsQueued >= queued + uint64_t(moves) + 1; }, 60))
        << m_manager->statistics().reportsQueued << " " << m_manager->statistics().reportsDropped;
    // The gate opens only after the flood is queued, so the worker resumes against an overflowed
    // queue. The Shift release must still reach the server.
    gate->open();
    const std::vector<TLXTestProbe::KeyEvent> expected = {{"Shift_L", true}, {"Shift_L", false}};
    EXPECT_EQ(tlDescribeKeys(m_probe->keyEvents(expected.size(), 15000)), tlDescribeKeys(expected));
}

} // namespace
