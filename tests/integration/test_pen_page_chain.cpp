// The pen page at work on the whole driver: an emulated tablet, the manager as the program wires it
// on a private Xvfb, the virtual input device service recording what it receives, and a real X
// client watching the keys. The page's host hands every edit to the manager, as the window does.

#include "app/TLDriverSetup.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "core/TLApplicationManager.h"
#include "core/TLPenProcessor.h"
#include "platform/linux/TLDesktopProgramIcons.h"
#include "platform/linux/TLX11DeskProbe.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"
#include "ui/ITLPageHost.h"
#include "ui/TLActionSelector.h"
#include "ui/TLHotkeyLineEdit.h"
#include "ui/TLPenPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

// Declared here because posix_spawn takes the environment array explicitly, so the spawned copies
// get the same environment as the test process.
extern char** environ;

namespace {

using Key = TLXTestProbe::KeyEvent;

// The service binary from the test build directory; TL_TEST_BIN_DIR is a string literal joined to
// the file name at compile time.
const QString ServicePath = QStringLiteral(TL_TEST_BIN_DIR "/tlvinputd");

// Page host that passes every edit straight to the manager. It reports no tablet context, and
// screen refreshes and tips do nothing. manager must be set before the page edits anything, since
// notifyConfigChanged dereferences it.
struct ManagerHost : ITLPageHost {
    TLApplicationManager* manager = nullptr;
    // The bool is ignored; the manager always receives a full copy of the current device
    // configuration, which the page has already updated.
    void notifyConfigChanged(bool) override { manager->setConfiguration(currentDeviceConfigCopy()); }
    bool currentTabletContext(TLTabletContext&) const override { return false; }
    void refreshScreens() override {}
    void showTip(const QString&, bool) override {}
};

// Pressures of the pen reports (class 0x0a, tip down) the service recorded, in order.
QList<int> penPressures(const QString& record) {
    QList<int> out;
    QFile f(record);
    // A missing or unreadable record gives an empty list, so the polling waits below keep waiting
    // instead of failing at once.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> b = line.split(' ');
        // Fields are hex bytes. Pressure is little-endian in fields 8 and 9: "00 10" gives 0x00 |
        // 0x10 << 8 = 4096. Short lines, including the empty piece after the final newline, are
        // skipped.
        if (b.size() >= 10 && b[0] == "09" && b[1] == "0a" && b[3] == "a1")
            out << (b[8].toInt(nullptr, 16) | (b[9].toInt(nullptr, 16) << 8));
    }
    return out;
}

// Counts the recorded lines that begin with the byte prefix below; an unreadable record counts as
// zero.
int rightButtonDowns(const QString& record) {
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("09 05 03 02"))
            ++n;
    return n;
}

// A child process running a copy of `sleep` under the copy's name.
struct Child {
    // Runs the copy with the argument 60, so it lives long enough for the test. path and seconds
    // stay alive while posix_spawn reads argv. On failure pid is -1, which the tests reject with
    // ASSERT_GT.
    explicit Child(const QString& program) {
        std::string path = QFile::encodeName(program).toStdString(), seconds = "60";
        char* argv[] = {path.data(), seconds.data(), nullptr};
        if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            pid = -1;
    }
    // Kills and then reaps the process so it leaves no zombie; does nothing if the spawn failed.
    ~Child() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    pid_t pid = -1;
};

// The selector as a user fills it: the kind, then for the keyboard a combination pressed into the
// capture field and added.
TLAction chooseInSelector(const TLAction& current, const char* kind,
                          QList<std::pair<int, Qt::KeyboardModifiers>> keys, const char* choice = nullptr) {
    // Buttons are found by object name, so a renamed widget gives a null pointer here. For Ctrl,
    // then Shift with Ctrl held, then Z with Ctrl+Shift held, the result is "Ctrl+Shift+Z", as
    // checked after the first edit.
    TLActionSelector selector;
    selector.setAction(current);
    selector.findChild<QAbstractButton*>(kind)->click();
    if (choice)
        selector.findChild<QAbstractButton*>(choice)->click();
    for (const auto& [key, mods] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(selector.hotKeyEdit(), &press);
    }
    // Add is pressed only when keys were typed; a mouse choice goes through the choice button
    // instead.
    if (!keys.isEmpty())
        selector.findChild<QAbstractButton*>("btnAdd")->click();
    selector.findChild<QAbstractButton*>("btnOK")->click();
    EXPECT_TRUE(selector.isAccepted());
    return selector.action();
}

} // namespace

TEST(PenPageChain, ButtonsPresetsAndCurveReachTheSystem) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(probe.watchKeys());

    // runtime is limited to owner-only access and exported as XDG_RUNTIME_DIR before the service
    // starts, so the service process inherits it.
    QTemporaryDir runtime, devices, programs;
    ASSERT_TRUE(runtime.isValid() && devices.isValid() && programs.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString record = runtime.filePath("record.txt");
    QProcess service;
    service.setProgram(ServicePath);
    service.setArguments({"--dir", devices.path(), "--backend", "none", "--record", record});
    service.start();
    // The first output of the service is taken as the sign that it is ready.
    ASSERT_TRUE(service.waitForStarted(10000) && service.waitForReadyRead(10000));

    TLEmulatorProcess emulator;
    // The emulator creates its device in the same directory that the driver options point at
    // below.
    ASSERT_TRUE(emulator.start({"--model", "GD1060", "--dir", devices.path()}))
        << emulator.lastError().toStdString();
    {
        TLDriverOptions options;
        options.hidDeviceDirectory = devices.path().toStdString();
        // Leaves the system's hidraw devices out, so the count below can be expected to be exactly
        // 1.
        options.includeHidraw = false;
        options.displayName = xvfb.displayName();
        TLDriverSetup setup(options);
        TLApplicationManager manager(setup.managerServices());
        manager.initialize();
        manager.startWorker();
        ASSERT_EQ(manager.tabletCount(), 1);

        // The shipped defaults of the model, on a 1000 x 1000 desktop.
        TLConfigFiles::setDefaultConfigDirOverride(QStringLiteral(TL_TEST_BIN_DIR "/conf/default"));
        TLDeviceConfig config;
        ASSERT_TRUE(TLConfigFiles::loadDefaultConfig("GD1060", config));
        // Clears the override again so that later loads do not use the test directory.
        TLConfigFiles::setDefaultConfigDirOverride(QString());
        ASSERT_EQ(config.pen.deviceMode, quint32(TLDeviceModePen | TLDeviceModeInk));
        config.mapping.desktopSize = QSize(1000, 1000);
        config.mapping.monitorRect = QRect(0, 0, 1000, 1000);
        config.mapping.screenRect = QRect(0, 0, 1000, 1000);
        config.mapping.workRect = QRect(0, 0, 100, 100);
        // The page and host work on these global holders: current config set, no presets, and no
        // preset selected.
        setCurrentDeviceConfig(config);
        clearAppPresets();
        setCurrentAppPresetIndex(-1);
        ManagerHost host;
        host.manager = &manager;
        TLPenPanel page(&host);
        page.loadConfig(config);
        page.show();

        // Shipped defaults: the system pen gets the pressure as it comes.
        emulator.command("down 25400 15875 4096");
        emulator.command("up 25400 15875");
        ASSERT_TRUE(tlEventually([&] { return !penPressures(record).isEmpty(); }));
        // Under the shipped curve, full pressure 4096 arrives unchanged, within 1.
        EXPECT_NEAR(penPressures(record).last(), 4096, 1);

        // Hard: the next stroke already follows the new curve.
        page.curveSlider()->setValue(0);
        // The expected value is computed from the same configuration the slider just produced, so
        // the test does not hard-code the curve.
        const TLDeviceConfig hard = currentDeviceConfigCopy();
        const int hardPressure = tlCurvePressure(4096, hard);
        EXPECT_LT(hardPressure, 2200);
        // The count taken before the stroke lets the wait below notice the new report rather than
        // the old one.
        const int strokes = penPressures(record).size();
        emulator.command("down 25400 15875 4096");
        emulator.command("up 25400 15875");
        ASSERT_TRUE(tlEventually([&] { return penPressures(record).size() > strokes; }));
        EXPECT_NEAR(penPressures(record).last(), hardPressure, 1);

        // The lower barrel button gets Ctrl+Shift+Z through the selector.
        page.setActionEditor([](const QString&, const TLAction& current, TLAction& result) {
            result = chooseInSelector(current, "radioKey",
                                      {{Qt::Key_Control, Qt::NoModifier},
                                       {Qt::Key_Shift, Qt::ControlModifier},
                                       {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}});
            return true;
        });
        page.slot_btn1_click();
        ASSERT_EQ(currentDeviceConfig().pen.buttons.value(1), TLAction(TLActionKey, "Ctrl+Shift+Z", 0));
        // The pen hovers first so that the button presses happen while it is in range.
        emulator.command("hover 25400 15875");
        emulator.command("button 1 press");
        emulator.command("button 1 release");
        const std::vector<Key> keys = probe.keyEvents(6, 5000);
        ASSERT_EQ(keys.size(), 6u) << tlDescribeKeys(keys);
        // Splits the six events into presses and releases as multisets, so the order within each
        // half does not matter.
        const auto [pressed, released] = tlChordHalves(keys);
        EXPECT_EQ(pressed, (std::multiset<std::string>{"Control_L+", "Shift_L+", "z+"}))
            << tlDescribeKeys(keys);
        EXPECT_EQ(released, (std::multiset<std::string>{"Control_L-", "Shift_L-", "z-"}))
            << tlDescribeKeys(keys);

        // Then Right Click: the service sees the right button.
        page.setActionEditor([](const QString&, const TLAction& current, TLAction& result) {
            result = chooseInSelector(current, "radioMouse", {}, "radioRClick");
            return true;
        });
        page.slot_btn1_click();
        emulator.command("button 1 press");
        emulator.command("button 1 release");
        // The keyboard action is replaced by a right click, so this is the first right-button
        // report.
        ASSERT_TRUE(tlEventually([&] { return rightButtonDowns(record) == 1; }));

        // A preset for a program: its action while the program is in front, the base action otherwise.
        const QString painter = programs.filePath("painter"), other = programs.filePath("other");
        for (const QString& p : {painter, other}) {
            // Each program is a separate copy of sleep, so each process has its own executable
            // path for preset matching.
            ASSERT_TRUE(QFile::copy("/bin/sleep", p));
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Canonical paths resolve any symlinks in the temporary directory, so the preset path
        // matches the running process's path.
        Child painterChild(QFileInfo(painter).canonicalFilePath()),
            otherChild(QFileInfo(other).canonicalFilePath());
        ASSERT_GT(painterChild.pid, 0);
        ASSERT_GT(otherChild.pid, 0);
        TLX11DeskProbe desk(xvfb.displayName());
        ASSERT_TRUE(desk.isOpen());
        const uint32_t painterWindow = desk.createClientWindow(painterChild.pid, 300, 0);
        const uint32_t otherWindow = desk.createClientWindow(otherChild.pid, 600, 0);
        desk.setClientList({painterWindow, otherWindow});
        auto preset = std::make_shared<TLAppPreset>();
        preset->name = "painter";
        preset->path = QFileInfo(painter).canonicalFilePath();
        preset->config.pen.buttons[1] = TLAction(TLActionKey, "A", 0);
        setAppPresets({preset});

        desk.setActiveWindow(painterWindow);
        emulator.command("button 1 press");
        emulator.command("button 1 release");
        // The probe's count is cumulative: the 6 earlier events plus a press and release of a make
        // 8.
        const std::vector<Key> presetKeys = probe.keyEvents(8, 5000);
        ASSERT_EQ(presetKeys.size(), 8u) << tlDescribeKeys(presetKeys);
        EXPECT_EQ(tlDescribeKeys({presetKeys[6], presetKeys[7]}), "a+ a- ");
        // The right-click count is still 1, so the base action did not also fire while the preset
        // applied.
        EXPECT_EQ(rightButtonDowns(record), 1);

        desk.setActiveWindow(otherWindow);
        emulator.command("button 1 press");
        emulator.command("button 1 release");
        ASSERT_TRUE(tlEventually([&] { return rightButtonDowns(record) == 2; }));
        // A short wait for a ninth event still finds 8, so no keys came from the preset once the
        // other program was in front.
        EXPECT_EQ(probe.keyEvents(9, 300).size(), 8u);
        emulator.command("out");
        // Presets are global, so they are cleared before the manager and page go out of scope.
        clearAppPresets();
    }
    // The emulator quits only after the manager's block has closed, so the driver no longer holds
    // the device.
    ASSERT_TRUE(emulator.quit());
    service.terminate();
    service.waitForFinished(10000);
}

TEST(ProgramIconsX11, WindowIconOfTheProgramsWindowComesFirst) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    QTemporaryDir programs;
    const QString painter = programs.filePath("painter");
    ASSERT_TRUE(QFile::copy("/bin/sleep", painter));
    QFile::setPermissions(painter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Child child(QFileInfo(painter).canonicalFilePath());
    ASSERT_GT(child.pid, 0);
    TLX11DeskProbe desk(xvfb.displayName());
    const uint32_t window = desk.createClientWindow(child.pid, 10, 10);
    desk.setClientList({window});
    // A 16 and a 48 pixel picture, then an entry that claims more pixels than there are.
    std::vector<uint32_t> data = {16, 16};
    data.insert(data.end(), 16 * 16, 0xff0000ffu);
    data.insert(data.end(), {48, 48});
    data.insert(data.end(), 48 * 48, 0xff00ff00u);
    data.insert(data.end(), {4000, 4000, 1, 2, 3});
    desk.setWindowIcon(window, data);

    TLDesktopProgramIcons icons(xvfb.displayName());
    TLIconPixels pixels;
    ASSERT_TRUE(icons.programIcon(QFileInfo(painter).canonicalFilePath().toStdString(), pixels));
    EXPECT_EQ(pixels.width, 48u);
    EXPECT_EQ(pixels.height, 48u);
    // Index 100 holds the 48-pixel picture's value, not the 16-pixel one, so the whole picture
    // came from the 48×48 entry.
    EXPECT_EQ(pixels.argb.at(100), 0xff00ff00u);
    // A window that vanished meanwhile is no error that ends anything.
    desk.destroyWindow(window);
    // Once the window is destroyed the lookup simply returns false.
    EXPECT_FALSE(icons.windowIcon(QFileInfo(painter).canonicalFilePath().toStdString(), pixels));
}
