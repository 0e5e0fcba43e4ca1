// An emulated tablet in a separate process, found, opened and read by the driver's tablet code
// through the real HID layer (user-space devices in a private directory).
#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "platform/linux/TLLinuxHidService.h"
#include "tests/support/TLEmulatorProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

std::shared_ptr<ITLHidService> privateService(const QTemporaryDir& dir) {
    TLHidServiceOptions options;
    options.userDeviceDirectory = dir.path().toStdString();
    options.includeHidraw = false;
    return tlCreateHidService(options);
}

QStringList recordedCommands(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Mode command as the emulator records it: the output report in hex, zero-padded to its length.
QString command(int b1, int b2, int length) {
    QStringList bytes{QStringLiteral("09"), QStringLiteral("%1").arg(b1, 2, 16, QLatin1Char('0')),
                      QStringLiteral("%1").arg(b2, 2, 16, QLatin1Char('0'))};
    while (bytes.size() < length)
        bytes << QStringLiteral("00");
    return bytes.join(QLatin1Char(' ')).toUpper();
}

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
    EXPECT_TRUE(recordedCommands(record).isEmpty()) << "the search must not switch the tablet";

    Reports reports;
    TLTablet tablet(service);
    ASSERT_TRUE(tablet.setDataCallback([&](std::vector<uint8_t>& r) {
        std::lock_guard<std::mutex> lock(reports.mutex);
        reports.list.push_back(r);
        reports.cv.notify_all();
    }));
    ASSERT_TRUE(tablet.open(c.devicePath.toStdString()));
    EXPECT_EQ(tablet.context().maxX, c.maxX);

    // A stroke: hover in, tip down with a pressure ramp and tilt, lift, leave.
    struct Sample {
        int status;
        uint32_t x, y;
        uint16_t p;
        int tx, ty;
    };
    const Sample stroke[] = {
        {0xA0, 1000, 2000, 0, 0, 0},          {0xA1, 1100, 2050, 100, 5, -5},
        {0xA1, 70000, 2100, 2000, 10, -20},   {0xA1, 0x01ABCD, 0x012345, 8191, 60, -60},
        {0xA0, 0x01ABCD, 0x012345, 0, -1, 1}, {0xC0, 0x01ABCD, 0x012345, 0, 0, 0},
    };
    QFile script(dir.filePath(QStringLiteral("stroke.txt")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    std::vector<std::vector<uint8_t>> expected;
    for (const Sample& s : stroke) {
        script.write(QStringLiteral("pen 0x%1 %2 %3 %4 %5 %6\n")
                         .arg(s.status, 0, 16)
                         .arg(s.x)
                         .arg(s.y)
                         .arg(s.p)
                         .arg(s.tx)
                         .arg(s.ty)
                         .toLatin1());
        // Report 9, class 0x41, status, X and Y in three bytes, pressure, tilt in bytes 11 and 12.
        expected.push_back({9, 0x41, uint8_t(s.status), uint8_t(s.x), uint8_t(s.x >> 8), uint8_t(s.x >> 16),
                            uint8_t(s.y), uint8_t(s.y >> 8), uint8_t(s.y >> 16), uint8_t(s.p),
                            uint8_t(s.p >> 8), uint8_t(int8_t(s.tx)), uint8_t(int8_t(s.ty))});
    }
    script.close();
    emu.command(QStringLiteral("play ") + script.fileName());
    ASSERT_TRUE(reports.waitFor(expected.size()));
    tablet.close();
    {
        std::lock_guard<std::mutex> lock(reports.mutex);
        EXPECT_EQ(reports.list, expected);
    }

    // Once the tablet's connection is gone, the emulator has seen every command it sent: the first
    // one and, as the tablet has keys, the second.
    ASSERT_TRUE(emu.waitForLine(QStringLiteral("clients: 0")));
    EXPECT_EQ(recordedCommands(record), QStringList({command(1, 4, 8), command(2, 2, 8)}));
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
            TLTablet tablet(service);
            ASSERT_TRUE(tablet.open(emu.interfacePath().toStdString())) << c.model;
        }
        ASSERT_TRUE(emu.waitForLine(QStringLiteral("clients: 0"))) << c.model;
        const int length = c.extra.isEmpty() ? 8 : 65;
        QStringList expected;
        for (const auto& cmd : c.commands)
            expected << command(cmd.first, cmd.second, length);
        EXPECT_EQ(recordedCommands(record), expected) << c.model;
    }
}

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
