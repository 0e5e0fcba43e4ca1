// The hot-plug listener on the real Linux watcher: an emulated tablet (a separate process) arrives,
// leaves and re-arrives in a private device directory; a device of another vendor stays unseen.
#include "core/TLUsbListener.h"
#include "platform/linux/TLLinuxDeviceWatcher.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLUserHidDevice.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLHotplugRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace {

const std::chrono::seconds kWait(15);

TLHidServiceOptions privateOptions(const QTemporaryDir& dir) {
    TLHidServiceOptions options;
    options.userDeviceDirectory = dir.path().toStdString();
    options.includeHidraw = false;
    return options;
}

} // namespace

TEST(HotplugEmulator, ArrivalAndRemovalOfAnEmulatedTabletButNotOfOtherDevices) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TLHidServiceOptions options = privateOptions(dir);
    TLUsbListener listener(tlCreateHidService(options), tlLinuxDeviceWatcherFactory(options));
    TLHotplugRecorder recorder(kWait);
    int user = 0;
    ASSERT_TRUE(listener.start(recorder.callback(), &user));

    // Another vendor's device, and a family device on another interface, come and go first.
    TLUserHidDevice foreign;
    TLUserHidDescription d;
    d.vendorId = 0x1234;
    d.productId = 1;
    d.interfaceNumber = 2;
    d.usagePage = 0xFF00;
    d.inputReportLength = 13;
    d.outputReportLength = 8;
    foreign.setStringHandler([](int, std::vector<uint8_t>& out) {
        out = {'x', 0};
        return true;
    });
    ASSERT_TRUE(foreign.start(dir.path().toStdString(), "foreign", d));
    TLUserHidDevice otherInterface;
    d.vendorId = TL_FAMILY_VENDOR_ID;
    d.interfaceNumber = 0;
    ASSERT_TRUE(otherInterface.start(dir.path().toStdString(), "keyboard", d));

    TLEmulatorProcess emu;
    ASSERT_TRUE(emu.start({"--model", "GD860", "--dir", dir.path(), "--tag", "plug", "-v"}))
        << emu.lastError().toStdString();
    ASSERT_TRUE(recorder.waitFor(1));
    foreign.stop();
    otherInterface.stop();
    emu.command(QStringLiteral("rearrive 100"));
    ASSERT_TRUE(recorder.waitFor(3));
    // A write to the device returns once the command is on its socket: the emulator takes all six
    // before it is told to quit.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(emu.waitForLine(QStringLiteral("mode command:"))) << i;
    ASSERT_TRUE(emu.quit());
    ASSERT_TRUE(recorder.waitFor(4));
    listener.stop();

    const std::vector<TLHotplugEvent> events = recorder.snapshot();
    ASSERT_EQ(events.size(), 4u);
    const QString path = emu.interfacePath();
    const bool arrivals[] = {true, false, true, false};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].arrived, arrivals[i]) << i;
        EXPECT_EQ(events[i].context.devicePath, path) << i;
        EXPECT_EQ(events[i].user, &user);
    }
    // Arrivals carry the description read from the device; removals only the path.
    EXPECT_EQ(events[0].context.model, QStringLiteral("GD860"));
    EXPECT_TRUE(events[0].context.hasInfo6);
    EXPECT_EQ(events[0].context.productId, 8);
    EXPECT_TRUE(events[1].context.model.isEmpty());
    EXPECT_EQ(events[1].context.productId, 0);
    // The brief open on arrival switched the tablet (three commands, twice: before and after the
    // re-arrival).
    int modeCommands = 0;
    for (const QString& line : emu.output())
        modeCommands += line.startsWith(QStringLiteral("mode command:")) ? 1 : 0;
    EXPECT_EQ(modeCommands, 6);
}

TEST(HotplugEmulator, StopWithoutStartAndPromptStopOfAnIdleListener) {
    QTemporaryDir dir;
    const TLHidServiceOptions options = privateOptions(dir);
    {
        TLUsbListener listener(tlCreateHidService(options), tlLinuxDeviceWatcherFactory(options));
        listener.stop();
    }
    TLUsbListener listener(tlCreateHidService(options), tlLinuxDeviceWatcherFactory(options));
    TLHotplugRecorder recorder(kWait);
    ASSERT_TRUE(listener.start(recorder.callback(), nullptr));
    listener.stop(); // returns although nothing ever happens in the directory
    listener.stop();
    EXPECT_TRUE(recorder.snapshot().empty());
}
