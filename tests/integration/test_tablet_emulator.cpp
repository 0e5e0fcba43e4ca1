// An emulated tablet in a separate process, found, opened and read by the driver's tablet code
// through the real HID layer (user-space devices in a private directory).
#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "platform/linux/TLLinuxHidService.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLStrokeScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// Starts a tablet emulator process that publishes its device in a temporary directory, then checks
// the driver's tablet code against it through a HID service limited to that directory with hidraw
// left out. Searching must find exactly that one device and read the model's properties without
// sending any mode command. Opening then sends mode commands, which the emulator writes to a
// record file one hex line per command. A stroke the emulator plays back must reach the data
// callback unchanged, and Reports hands those reports from the callback's thread to the test
// thread.
std::shared_ptr<ITLHidService> privateService(const QTemporaryDir& dir) {
    TLHidServiceOptions options;
    options.userDeviceDirectory = dir.path().toStdString();
    options.includeHidraw = false;
    return tlCreateHidService(options);
}

// The callback fills the list while the test thread reads it, so both take the mutex; waitFor
// gives up after 15 seconds and returns false if fewer than n reports arrived, and its predicate
// guards against spurious wakeups.
struct Reports {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::vector<uint8_t>> list;
    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(15), [&] { return list.size() >= n; });
    }
};

} // namespace

TEST(TabletEmulator, FoundOpenedSwitchedAndDeliversAStrokeByteForByte) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("modes.txt"));
    TLEmulatorProcess emu;
    ASSERT_TRUE(
        emu.start({"--model", "KL1260", "--dir", dir.path(), "--tag", "stroke", "--record", record, "-v"}))
        << emu.lastError().toStdString();
    auto service = privateService(dir);

    // searchTablets prints how many device paths it found, so stdout is captured; "size:1" shows
    // that only the emulator's device was visible.
    testing::internal::CaptureStdout();
    const QList<TLTabletContext> found = searchTablets(service);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SearchDevicePaths size:1\n");
    ASSERT_EQ(found.size(), 1);
    const TLTabletContext& c = found[0];
    EXPECT_EQ(c.devicePath, emu.interfacePath());
    EXPECT_EQ(c.vendorId, TL_FAMILY_VENDOR_ID);
    EXPECT_EQ(c.productId, 4);
    EXPECT_EQ(c.model, QStringLiteral("KL1260"));
    EXPECT_EQ(c.coordBytes, 3);
    EXPECT_EQ(c.keyCount, 8);
    EXPECT_TRUE(c.hasKeys);
    EXPECT_FALSE(c.hasInfo6);
    EXPECT_GT(c.maxX, 0x01ABCDu); // a 3-byte coordinate limit, above the stroke's X
    // The record file is still empty after the search, which shows that searching never sent a
    // mode command.
    EXPECT_TRUE(tlFileLines(record).isEmpty()) << "the search must not switch the tablet";

    Reports reports;
    TLTablet tablet(service);
    ASSERT_TRUE(tablet.setDataCallback([&](std::vector<uint8_t>& r) {
        std::lock_guard<std::mutex> lock(reports.mutex);
        // Each report is copied into the list before waiters are woken, so a waiting call sees the
        // new count.
        reports.list.push_back(r);
        reports.cv.notify_all();
    }));
    ASSERT_TRUE(tablet.open(c.devicePath.toStdString()));
    EXPECT_EQ(tablet.context().maxX, c.maxX);

    const QString script = dir.filePath(QStringLiteral("stroke.txt"));
    const std::vector<std::vector<uint8_t>> expected = tlWriteStrokeScript(script);
    ASSERT_FALSE(expected.empty());
    emu.command(QStringLiteral("play ") + script);
    ASSERT_TRUE(reports.waitFor(expected.size()));
    // Closing drops the tablet's connection, which is what later lets the emulator print "clients:
    // 0".
    tablet.close();
    {
        std::lock_guard<std::mutex> lock(reports.mutex);
        EXPECT_EQ(reports.list, expected);
    }

    // Once the tablet's connection is gone, the emulator has seen every command it sent: the first
    // one and, as the tablet has keys, the second.
    ASSERT_TRUE(emu.waitForLine(QStringLiteral("clients: 0")));
    // The last argument, 8, is the output report length; the long-report case below uses 65
    // instead.
    EXPECT_EQ(tlFileLines(record), QStringList({tlModeCommandHex(1, 4, 8), tlModeCommandHex(2, 2, 8)}));
}

TEST(TabletEmulator, ModeCommandsFollowTheModelsCapabilities) {
    const struct {
        const char* model;
        QStringList extra;
        std::vector<std::pair<int, int>> commands;
    } cases[] = {
        {"IP420", {}, {{1, 4}}},                        // no keys, soft keys or touch
        {"GL860", {}, {{1, 4}, {2, 2}}},                // soft keys only
        {"GD860", {}, {{1, 4}, {2, 2}, {3, 2}}},        // keys and touch
        {"CV116", {"--output-length", "65"}, {{1, 4}}}, // a pen display, long output reports
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("modes.txt"));
        TLEmulatorProcess emu;
        ASSERT_TRUE(emu.start(QStringList{"--model", c.model, "--dir", dir.path(), "--record", record, "-v"} +
                              c.extra))
            << emu.lastError().toStdString();
        auto service = privateService(dir);
        {
            // The inner scope destroys the tablet before the wait for "clients: 0"; without it,
            // the connection would still be open and the wait could not succeed.
            TLTablet tablet(service);
            ASSERT_TRUE(tablet.open(emu.interfacePath().toStdString())) << c.model;
        }
        ASSERT_TRUE(emu.waitForLine(QStringLiteral("clients: 0"))) << c.model;
        // Only the CV116 case has extra options, and they set the output length to 65, so that
        // case expects 65-byte commands and every other case expects 8-byte ones.
        const int length = c.extra.isEmpty() ? 8 : 65;
        QStringList expected;
        for (const auto& cmd : c.commands)
            expected << tlModeCommandHex(cmd.first, cmd.second, length);
        EXPECT_EQ(tlFileLines(record), expected) << c.model;
    }
}

// The emulator runs with --no-string23; opening must still succeed, leave string23 empty and still
// identify the model.
TEST(TabletEmulator, MissingString23StillOpens) {
    QTemporaryDir dir;
    TLEmulatorProcess emu;
    ASSERT_TRUE(emu.start({"--model", "OB640", "--dir", dir.path(), "--no-string23"}))
        << emu.lastError().toStdString();
    TLTablet tablet(privateService(dir));
    ASSERT_TRUE(tablet.open(emu.interfacePath().toStdString()));
    EXPECT_TRUE(tablet.context().string23.isEmpty());
    EXPECT_EQ(tablet.context().model, QStringLiteral("OB640"));
}
