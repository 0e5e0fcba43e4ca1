// Express keys through the whole driver under Xvfb: an emulated tablet, the manager and the action
// executor as the program wires them, and a real X client that watches the keys it receives.

#include "app/TLDriverSetup.h"
#include "core/TLApplicationManager.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLKeyLog.h"
#include "tests/support/TLXvfb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Key = TLXTestProbe::KeyEvent;

TEST(PipelineXvfb, ExpressKeysTapCombinationsAndHoldModifiersUntilTheTabletLeaves) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    ASSERT_TRUE(probe.watchKeys());

    QTemporaryDir runtime, devices;
    ASSERT_TRUE(runtime.isValid() && devices.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1060", "--dir", devices.path()}))
        << emulator.lastError().toStdString();

    TLDriverOptions options;
    options.hidDeviceDirectory = devices.path().toStdString();
    options.includeHidraw = false;
    options.displayName = xvfb.displayName();
    TLDriverSetup setup(options);
    TLApplicationManager manager(setup.managerServices());
    manager.initialize();
    manager.startWorker();
    ASSERT_EQ(manager.tabletCount(), 1);

    TLDeviceConfig config;
    config.tablet.enableFlags = TLEnableHardKeys;
    config.tablet.hardKeys[1] = TLAction(TLActionKey, QStringLiteral("Ctrl+Z"), 0);
    config.tablet.hardKeys[2] = TLAction(TLActionKey, QStringLiteral("Shift"), 0);
    manager.setConfiguration(config);

    // Ctrl+Z is tapped when the key goes down; its release sends nothing more.
    emulator.command("key 1 press");
    emulator.command("key 1 release");
    const std::vector<Key> tap = {{"Control_L", true}, {"z", true}, {"Control_L", false}, {"z", false}};
    EXPECT_EQ(tlDescribeKeys(probe.keyEvents(tap.size(), 5000)), tlDescribeKeys(tap));
    // Shift is held while the key is held...
    emulator.command("key 2 press");
    std::vector<Key> held = tap;
    held.push_back({"Shift_L", true});
    EXPECT_EQ(tlDescribeKeys(probe.keyEvents(held.size() + 1, 700)), tlDescribeKeys(held));
    // ...and let go when the tablet leaves with the key still down.
    ASSERT_TRUE(emulator.quit());
    held.push_back({"Shift_L", false});
    EXPECT_EQ(tlDescribeKeys(probe.keyEvents(held.size(), 5000)), tlDescribeKeys(held));
    EXPECT_EQ(manager.tabletCount(), 0);
}

} // namespace
