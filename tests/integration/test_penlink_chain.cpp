// The pen from an emulated tablet to a Wintab client: tlemulator presents the tablet, the driver
// (wired as the program wires it, with its Wintab server) reads and maps the pen, and the C probe
// reads the packets through libpenlink.so.1 on a private X server. The virtual input device service
// records the reports the driver wrote, so the packets can be checked against them sample by sample.

#include "app/TLDriverSetup.h"
#include "app/TLWintabWiring.h"
#include "core/TLApplicationManager.h"
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "tests/penlink/TLLineProcess.h"
#include "tests/support/TLEmulatorProcess.h"
#include "tests/support/TLWait.h"
#include "tests/support/TLXvfb.h"
#include "wintab_server/WintabManager.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/mman.h>

namespace {

const QString kBin = QStringLiteral(TL_TEST_BIN_DIR);

struct Packet {
    unsigned serial = 0, pressure = 0;
    int x = 0, y = 0;
};

struct PenReport {
    unsigned status = 0, x = 0, y = 0, pressure = 0;
};

// The pen reports (09 0a ...) the service recorded, trailing zero bytes cut off by the service's
// line format or not.
std::vector<PenReport> penReports(const QString& path) {
    std::vector<PenReport> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QString& line : QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        std::vector<unsigned> b;
        for (const QString& hex : line.split(' ', Qt::SkipEmptyParts))
            b.push_back(hex.toUInt(nullptr, 16));
        if (b.size() < 4 || b[0] != 0x09 || b[1] != 0x0a)
            continue;
        b.resize(std::max<size_t>(b.size(), 10), 0);
        out.push_back({b[3], b[4] | b[5] << 8, b[6] | b[7] << 8, b[8] | b[9] << 8});
    }
    return out;
}

// The driver as the program wires it, plus its Wintab server on the test's display (its pipe in
// $XDG_RUNTIME_DIR/tltablet), on the tablets of a private device directory.
struct WintabDriver {
    std::shared_ptr<WintabManager> server;
    std::unique_ptr<TLDriverSetup> setup;
    std::unique_ptr<TLApplicationManager> manager;

    WintabDriver(const QString& devices, const std::string& displayName) {
        TLDriverOptions options;
        options.hidDeviceDirectory = devices.toStdString();
        options.includeHidraw = false;
        options.makeWintabPublisher = [this, displayName]() -> std::shared_ptr<ITLWintabPublisher> {
            auto publisher = tlDriverWintabPublisher(displayName);
            server = std::dynamic_pointer_cast<WintabManager>(publisher);
            return publisher;
        };
        setup = std::make_unique<TLDriverSetup>(options);
        manager = std::make_unique<TLApplicationManager>(setup->managerServices());
        manager->initialize();
        manager->startWorker();
    }
    // The publisher factory keeps this object's address.
    WintabDriver(const WintabDriver&) = delete;
    WintabDriver& operator=(const WintabDriver&) = delete;
    void stop() {
        manager.reset();
        setup.reset();
        server.reset();
    }
};

// The pen in digitizer reports, the tablet mapped onto the whole of a 1000x1000 desktop.
TLDeviceConfig digitizerConfig() {
    TLDeviceConfig config;
    config.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
    config.mapping.desktopSize = QSize(1000, 1000);
    config.mapping.monitorRect = QRect(0, 0, 1000, 1000);
    config.mapping.screenRect = QRect(0, 0, 1000, 1000);
    config.mapping.workRect = QRect(0, 0, 100, 100);
    return config;
}

// Removes the shared memory the Wintab server of this display left behind.
void unlinkWintabMemory(int displayNumber) {
    const TLLinuxWintabPlatform p(std::to_string(displayNumber));
    ::unlink(p.objectPath(wintab::kBlockBaseName).c_str());
    ::unlink(p.objectPath(wintab::kMutexBaseName).c_str());
}

TEST(PenlinkChain, EmulatedStrokeReachesTheProbeAsMessagesAndPackets) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    TLXvfb::Options options;
    options.screen = "1280x1024x24";
    ASSERT_TRUE(xvfb.start(options)) << xvfb.lastError();
    QTemporaryDir runtime, devices;
    ASSERT_TRUE(runtime.isValid() && devices.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    // The virtual input device, recording.
    const QString record = runtime.filePath("record.txt");
    QProcess service;
    service.setProgram(kBin + "/tlvinputd");
    service.setArguments({"--dir", devices.path(), "--backend", "none", "--record", record});
    service.start();
    ASSERT_TRUE(service.waitForStarted(10000) && service.waitForReadyRead(10000));

    // The Wintab client, first: it connects once the driver's pipe is there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(xvfb.displayName()));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    TLLineProcess probe;
    ASSERT_TRUE(probe.start(kBin + "/wintab-probe", {"--lib", kBin + "/libpenlink.so.1"}, env));
    probe.send("info 0 0");
    probe.send("open 1");
    QString open;
    ASSERT_TRUE(probe.waitForLine("open ", &open));
    EXPECT_EQ(open.toStdString(), "open ctx=1 out=0,0,1280,1024");
    probe.send("auto");

    // The tablet and the driver, wired as the program wires them plus its Wintab server.
    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1060", "--dir", devices.path()}))
        << emulator.lastError().toStdString();
    WintabDriver driver(devices.path(), xvfb.displayName());
    ASSERT_EQ(driver.manager->tabletCount(), 1);
    ASSERT_TRUE(driver.server);
    driver.manager->setConfiguration(digitizerConfig());
    ASSERT_TRUE(tlEventually([&] { return driver.server->clientCount() == 1; }, 5))
        << "the probe did not connect";

    for (const char* command : {"hover 25400 15875", "down 25400 15875 2000", "down 30000 20000 5000",
                                "down 38100 23812 8191", "up 38100 23812", "out"})
        emulator.command(command);

    const QStringList lines = probe.linesUntil("msg 0x7ff5 w=1 l=65536", 15000);
    const QStringList rest = probe.linesUntil("packet ", 3000); // the last sample's packet
    std::vector<std::string> messages;
    std::vector<Packet> packets;
    static const QRegularExpression packetLine(
        QStringLiteral("^packet serial=(\\d+) .* x=(-?\\d+) y=(-?\\d+) pressure=(\\d+)$"));
    for (const QString& l : lines + rest) {
        if (l.startsWith("msg 0x7ff0 ") || l.startsWith("msg 0x7ff5 ") || l.startsWith("msg 0x7ff7 "))
            messages.push_back(l.toStdString());
        const QRegularExpressionMatch m = packetLine.match(l);
        if (m.hasMatch())
            packets.push_back({m.captured(1).toUInt(), m.captured(4).toUInt(), m.captured(2).toInt(),
                               m.captured(3).toInt()});
    }
    ASSERT_GE(messages.size(), 3u) << lines.join('|').toStdString();
    EXPECT_EQ(messages[0], "msg 0x7ff5 w=1 l=65537");
    EXPECT_EQ(messages[1], "msg 0x7ff7 w=0 l=1");
    EXPECT_EQ(messages[2], "msg 0x7ff0 w=0 l=1");

    // Every pen report the driver wrote has its packet, with the same pressure and position.
    std::vector<PenReport> reports;
    ASSERT_TRUE(tlEventually([&] {
        reports = penReports(record);
        return reports.size() >= packets.size();
    }));
    ASSERT_EQ(packets.size(), reports.size()) << lines.join('|').toStdString();
    ASSERT_GE(packets.size(), 6u);
    bool sawFullPressure = false;
    for (size_t i = 0; i < packets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(packets[i].serial, i);
        const PenReport& r = reports[i];
        if (r.status == 0xC0) // out of range: the report repeats the last position, so does the sample
            continue;
        EXPECT_EQ(packets[i].pressure, r.pressure);
        EXPECT_EQ(packets[i].x, int(std::trunc(r.x / 32767.0 * 1280 + 0.5)));
        EXPECT_EQ(packets[i].y, int(std::trunc((32767.0 - r.y) / 32767.0 * 1024 + 0.5)));
        sawFullPressure = sawFullPressure || r.pressure > 6000;
    }
    EXPECT_TRUE(sawFullPressure);

    driver.stop();
    emulator.quit();
    service.terminate();
    service.waitForFinished(10000);
    unlinkWintabMemory(xvfb.displayNumber());
}

// The application rules with the driver program's foreground tracking: a copy of the probe named
// sai.exe gets the pen only while its window has the focus, and then the driver writes no device
// report; a copy named sai2.exe gets no samples that go to the system as digitizer reports.
TEST(PenlinkChain, SaiRulesFollowTheForeground) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    QTemporaryDir runtime, devices;
    ASSERT_TRUE(runtime.isValid() && devices.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    const QString record = runtime.filePath("record.txt");
    QProcess service;
    service.setProgram(kBin + "/tlvinputd");
    service.setArguments({"--dir", devices.path(), "--backend", "none", "--record", record});
    service.start();
    ASSERT_TRUE(service.waitForStarted(10000) && service.waitForReadyRead(10000));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(xvfb.displayName()));
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    auto startCopy = [&](const QString& name) {
        const QString copy = runtime.path() + "/" + name;
        EXPECT_TRUE(QFile::copy(kBin + "/wintab-probe", copy));
        QFile::setPermissions(copy, QFile::permissions(kBin + "/wintab-probe"));
        auto probe = std::make_unique<TLLineProcess>();
        EXPECT_TRUE(probe->start(copy, {"--lib", kBin + "/libpenlink.so.1"}, env));
        probe->send("info 0 0");
        probe->send("open 1");
        EXPECT_TRUE(probe->waitForLine("open ctx="));
        return probe;
    };
    auto queued = [](TLLineProcess& probe) {
        probe.send("queue");
        QString line;
        EXPECT_TRUE(probe.waitForLine("queue ", &line));
        // The serials of the oldest and the newest waiting packet; none waiting: ok=0.
        if (line.section("ok=", 1).section(' ', 0, 0).toInt() == 0)
            return 0;
        return line.section("new=", 1).toInt() - line.section("old=", 1).section(' ', 0, 0).toInt() + 1;
    };

    TLEmulatorProcess emulator;
    ASSERT_TRUE(emulator.start({"--model", "GD1060", "--dir", devices.path()}))
        << emulator.lastError().toStdString();
    WintabDriver driver(devices.path(), xvfb.displayName());
    ASSERT_TRUE(driver.server);
    TLDeviceConfig config = digitizerConfig();
    driver.manager->setConfiguration(config);

    // Every report the service recorded, of any kind.
    auto reportCount = [&] {
        QFile f(record);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count('\n') : 0;
    };
    // A stroke of four samples; done when `done` holds (the driver's worker is the only one that
    // sees its own counters, so the test watches what comes out).
    auto stroke = [&](const std::function<bool()>& done) {
        for (const char* command : {"hover 20000 15000", "down 21000 15500 3000", "up 22000 16000", "out"})
            emulator.command(command);
        EXPECT_TRUE(tlEventually(done, 10));
    };
    auto reportsGrowBy4 = [&] {
        const int before = reportCount();
        return [&, before] { return reportCount() >= before + 4; };
    };

    auto sai = startCopy("sai.exe");
    stroke(reportsGrowBy4());
    EXPECT_EQ(queued(*sai), 0) << "sai got samples without the focus";

    sai->send("focus");
    ASSERT_TRUE(sai->waitForLine("focus "));
    const int reportsBefore = reportCount();
    stroke([&] { return queued(*sai) == 4; });
    QThread::msleep(200);
    EXPECT_EQ(reportCount(), reportsBefore) << "a sample sai took still went to the system";
    sai->send("quit");
    ASSERT_TRUE(sai->waitForExit());

    auto sai2 = startCopy("sai2.exe");
    stroke(reportsGrowBy4());
    EXPECT_EQ(queued(*sai2), 0) << "sai2 got digitizer samples";
    config.pen.deviceMode = TLDeviceModePen; // pointer reports
    driver.manager->setConfiguration(config);
    stroke([&] { return queued(*sai2) == 4; });

    driver.stop();
    emulator.quit();
    service.terminate();
    service.waitForFinished(10000);
    unlinkWintabMemory(xvfb.displayNumber());
}

} // namespace
